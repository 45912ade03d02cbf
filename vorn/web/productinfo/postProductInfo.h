#pragma once
// The product data of the accessories and of the PC: each accessory of the
// reply into AccessoryInfo, announced and followed by a pause so that the
// pages read it before the next replaces it; then the PC into hostInfos (its
// picture, model, name and abbreviation at start-up; its warranty text when
// a page asks), with its device name.

#include <QObject>
#include <QString>
#include <QVariantList>

#include <atomic>

class QJsonObject;

namespace vorn::web {
class UpdateCheckPeers;
}

class postProductInfo : public QObject {
    Q_OBJECT

public:
    // The flag goes to false at the end of every request.
    postProductInfo(vorn::web::UpdateCheckPeers& peers, std::atomic<bool>& allowQmlPostProductInfo);

public slots:
    // accessCode: accessory codes (integers or their texts); manualUpdate: a
    // page asked; requestHost: the PC's part of the reply is used.
    void requestHostAndProductInfo(QVariantList accessCode, bool manualUpdate, bool requestHost, QString language);

signals:
    void productInfoUpdateFailed();
    void productInfoManualUpdateSuccess();
    void accessoryInfoStartUpdateSuccess();
    void hostInfoStartUpdateSuccess();
    void warrantyInfoUpdateFailed();
    void warrantyInfoUpdateSuccess();
    void getDeviceNameSuccess(QString deviceName);

private:
    void storeAccessories(const QJsonObject& data, bool manualUpdate);
    void storeHost(const QJsonObject& data, bool manualUpdate, bool requestHost);

    vorn::web::UpdateCheckPeers& peers;
    std::atomic<bool>& allowQmlPostProductInfo;
};
