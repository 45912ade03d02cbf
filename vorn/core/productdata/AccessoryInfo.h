/*
 * Declares a process-wide record that Qt's meta-object system can read by method name but not
 * write, since only the getters are invokable. It has no change signals or properties, so a page
 * keeps the values it fetched until it calls the getters again.
 */
#pragma once
// The web service's data of the attached accessory, written by the
// product-information request and read by the pages (productUpdateData).

#include <QMutex>
#include <QObject>
#include <QString>

class AccessoryInfo : public QObject {
    Q_OBJECT

public:
    static AccessoryInfo* instance();

    // The getters are not const because locking changes the mutex, which is a plain member and not
    // mutable.
    Q_INVOKABLE QString accessoryCode();
    Q_INVOKABLE QString accessoryModel();
    Q_INVOKABLE QString accessoryName();
    Q_INVOKABLE QString accessoryAbbreviation();
    Q_INVOKABLE QString accessoryImagePath();
    Q_INVOKABLE QString accessoryDescription();
    Q_INVOKABLE double accessoryPrice();
    Q_INVOKABLE QString accessoryMoney();
    Q_INVOKABLE QString accessoryPurchaseLink();
    Q_INVOKABLE QString accessoryDetailLink();

    void setAccessoryCode(const QString& value);
    void setAccessoryModel(const QString& value);
    void setAccessoryName(const QString& value);
    void setAccessoryAbbreviation(const QString& value);
    void setAccessoryDescription(const QString& value);
    void setAccessoryPrice(double value);
    void setAccessoryMoney(const QString& value);
    void setAccessoryPurchaseLink(const QString& value);
    void setAccessoryDetailLink(const QString& value);
    void setAccessoryImagePath(const QString& value);

private:
    AccessoryInfo() = default;

    // Guards all the fields below; code added to this class must take it before touching any of
    // them.
    QMutex mutex;
    QString code;
    QString model;
    QString name;
    QString abbreviation;
    QString description;
    // Stays 0 until the first write, so 0 can also mean that no price has arrived yet.
    double price = 0;
    QString money;
    QString purchaseLink;
    QString detailLink;
    QString imagePath;
};
