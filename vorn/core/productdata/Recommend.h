#pragma once
// One recommended product of the web service at a time, written by the
// recommendation request and read by the pages (recommendUpdateData) after
// each announcement; and the products of the start-up's list announced so
// far, for a page that is made after them.

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantList>

class recommend : public QObject {
    Q_OBJECT

public:
    static recommend* instance();

    Q_INVOKABLE QString getGuid();
    Q_INVOKABLE QString getCode();
    Q_INVOKABLE QString getName();
    Q_INVOKABLE QString getModel();
    Q_INVOKABLE QString getDescription();
    Q_INVOKABLE QString getMoney();
    Q_INVOKABLE double getPrice();
    Q_INVOKABLE QString getPurchaseLink();
    Q_INVOKABLE QString getImagePath();
    Q_INVOKABLE int getSortNo();
    Q_INVOKABLE int getVisibleFlag();
    // Oldest first, since the latest start-up list began loading: each with
    // the getters' values under the names sortNo, visibleFlag, model, name,
    // code, description, price, money, purchaseLink and imagePath.
    Q_INVOKABLE QVariantList getAnnounced();

    void setCode(const QString& value);
    void setName(const QString& value);
    void setModel(const QString& value);
    void setDescription(const QString& value);
    void setMoney(const QString& value);
    void setPrice(double value);
    void setPurchaseLink(const QString& value);
    void setImagePath(const QString& value);
    void setSortNo(int value);
    void setVisibleFlag(int value);
    void clearAnnounced();
    // The product held now joins the announced ones.
    void keepAnnounced();

private:
    recommend() = default;

    QMutex mutex;
    // Nothing fills it: the service's guid only names the picture.
    QString guid;
    QString code;
    QString name;
    QString model;
    QString description;
    QString money;
    double price = 0;
    QString purchaseLink;
    QString imagePath;
    int sortNo = 0;
    int visibleFlag = 0;
    QVariantList announced;
};
