#pragma once
// The web service's data of the PC itself, written by the product-information
// request and read by the pages (hostUpdateData).

#include <QMutex>
#include <QObject>
#include <QString>

class hostInfos : public QObject {
    Q_OBJECT

public:
    static hostInfos* instance();

    Q_INVOKABLE QString hostGuid();
    Q_INVOKABLE QString hostModel();
    Q_INVOKABLE QString hostName();
    Q_INVOKABLE QString hostImagePath();
    Q_INVOKABLE QString hostWarrantyInfo();
    Q_INVOKABLE QString hostAbbreviation();

    void setHostGuid(const QString& value);
    void setHostModel(const QString& value);
    void setHostName(const QString& value);
    void setHostAbbreviation(const QString& value);
    void setHostWarrantyInfo(const QString& value);
    void setHostImagePath(const QString& value);

private:
    hostInfos() = default;

    QMutex mutex;
    QString guid;
    QString model;
    QString name;
    QString abbreviation;
    QString warrantyInfo;
    QString imagePath;
};
