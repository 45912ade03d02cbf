/*
 * Asks the service in one request for accessories and the PC's own entry, then spreads the reply
 * over two shared holders. requestHostAndProductInfo makes the exchange and stores the accessories
 * first, the PC second. The accessory holder has room for one accessory, so each is stored,
 * announced and left standing for a pause before the next replaces it. manualUpdate picks the
 * signals and decides which of the PC's values are stored.
 */
#include "web/productinfo/postProductInfo.h"

#include "web/productinfo/LinkTextRequest.h"
#include "web/productinfo/ProductInfoTiming.h"
#include "web/updates/UpdateCheckPeers.h"
#include "web/frame/delayMsec.h"
#include "web/productinfo/postImgae.h"

#include "core/productdata/AccessoryInfo.h"
#include "core/productdata/HostInfos.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using vorn::web::text;

constexpr char operation[] = "postProductInfo::requestHostAndProductInfo";
const QString productImageFolder = QStringLiteral("/function/Image/ProductImage/");

QDebug debug()
{
    return vorn::web::workerLog(qDebug(), operation);
}

// A code as the pages pass it ("1") or as a number; a text that is no number gives 0.
QJsonArray codeList(const QVariantList& accessCode)
{
    QJsonArray codes;
    // Order and duplicates are kept: {"1", 2, "x"} becomes [1, 2, 0].
    for (const QVariant& code : accessCode)
        codes.append(code.toInt());
    return codes;
}

} // namespace

postProductInfo::postProductInfo(vorn::web::UpdateCheckPeers& peers, std::atomic<bool>& allowQmlPostProductInfo)
    : peers(peers)
    , allowQmlPostProductInfo(allowQmlPostProductInfo)
{
}

void postProductInfo::requestHostAndProductInfo(QVariantList accessCode, bool manualUpdate, bool requestHost,
                                                QString language)
{
    vorn::web::logWorkerEnter(operation);
    vorn::web::WorkerCall call = vorn::web::productInfoCall(
        operation, QStringLiteral("/app/info/device/search"), peers.productModel(), language,
        "Request productInfo failed. Retrying in RESPONCE 5 seconds...", "Request productInfo failed max 1 times!");
    // An empty accessCode still sends the member, as an empty array; contactInfoRequestThread asks
    // in this way.
    call.body.insert(QStringLiteral("accessoryCodeList"), codeList(accessCode));
    debug() << "requestJson: " << QString::fromUtf8(QJsonDocument(call.body).toJson(QJsonDocument::Indented));

    const vorn::web::WorkerReply exchanged = vorn::web::workerExchange(call);
    if (!exchanged.reply.ok) {
        emit productInfoUpdateFailed();
        // A page that asked for the PC waits for a warranty result as well, so both failures go
        // out; otherwise the first one goes alone.
        if (manualUpdate && requestHost)
            emit warrantyInfoUpdateFailed();
    } else if (const std::optional<QJsonObject> data = vorn::web::workerReplyData(call, exchanged.reply.body)) {
        // This pauses after each stored accessory, so the PC's data comes late: four accessories
        // take 4 times 2000 ms, 8 seconds, plus their downloads.
        storeAccessories(*data, manualUpdate);
        storeHost(*data, manualUpdate, requestHost);
    }
    // Cleared after the last pause, so a page's request counts as running until its last accessory
    // has had its time.
    allowQmlPostProductInfo = false;
    debug() << "requestHostAndProductInfo Leave|";
}

void postProductInfo::storeAccessories(const QJsonObject& data, bool manualUpdate)
{
    const QJsonValue list = data.value(QLatin1String("accessoryList"));
    if (!list.isArray())
        return;
    const QJsonArray accessories = list.toArray();
    debug() << "detail_test: nSize: " << accessories.size();
    AccessoryInfo* holder = AccessoryInfo::instance();
    for (const QJsonValue& element : accessories) {
        debug() << "detail_test: arrayValue: " << element;
        if (!element.isObject())
            continue;
        const QJsonObject accessory = element.toObject();
        const QString guid = text(accessory, "productGuid");
        debug() << "productGuid: " << guid;
        // An accessory without a guid is reported as failed and skipped without a pause; those
        // after it are still handled.
        if (guid.isEmpty()) {
            emit productInfoUpdateFailed();
            debug() << "Accessory product guid is empty!";
            continue;
        }
        // The download ends before the holder is touched, so the previous accessory stays complete
        // meanwhile. A failed download gives an empty path, and the accessory is stored and
        // announced all the same.
        const QString imagePath = postImgae::instance()->requestProductImage(productImageFolder, guid);
        debug() << "accessoryImagePath: " << imagePath;
        holder->setAccessoryCode(text(accessory, "accessoryCode"));
        holder->setAccessoryModel(text(accessory, "productModel"));
        holder->setAccessoryName(text(accessory, "productName"));
        holder->setAccessoryAbbreviation(text(accessory, "productAbbreviation"));
        holder->setAccessoryDescription(text(accessory, "productDescription"));
        holder->setAccessoryPrice(accessory.value(QLatin1String("price")).toDouble());
        holder->setAccessoryMoney(text(accessory, "money"));
        holder->setAccessoryPurchaseLink(text(accessory, "officialWebsite"));
        holder->setAccessoryDetailLink(text(accessory, "detailWebsite"));
        holder->setAccessoryImagePath(imagePath);
        if (manualUpdate)
            emit productInfoManualUpdateSuccess();
        else
            emit accessoryInfoStartUpdateSuccess();
        delayMsec(vorn::web::timing::accessoryPauseMs);
    }
}

void postProductInfo::storeHost(const QJsonObject& data, bool manualUpdate, bool requestHost)
{
    if (!requestHost)
        return;
    // A reply without the PC's object has no PC guid either.
    const QJsonObject host = data.value(QLatin1String("productInfo")).toObject();
    const QString guid = text(host, "productGuid");
    debug() << "hostGuid: " << guid;
    // Without a guid nothing of the PC is stored; a page's request is answered with a failure
    // signal, while the start-up only logs it.
    if (guid.isEmpty()) {
        if (manualUpdate)
            emit warrantyInfoUpdateFailed();
        else
            debug() << "Host product guid is empty!";
        return;
    }
    const QString model = text(host, "productModel");
    const QString name = text(host, "productName");
    const QString abbreviation = text(host, "productAbbreviation");
    const QString warrantyInfo = text(host, "warrantyInfo");
    const QString deviceName = text(host, "deviceName");
    // Sent for a page's request and the start-up alike, before the holder changes.
    emit getDeviceNameSuccess(deviceName);
    debug() << "hostModel: " << model;
    debug() << "hostName: " << name;
    debug() << "hostAbbreviation: " << abbreviation;
    debug() << "deviceName: " << deviceName;
    debug() << "hostWarrantyInfo: " << warrantyInfo;
    hostInfos* holder = hostInfos::instance();
    // A page's request refreshes the warranty text alone and loads no picture. The start-up sets
    // the other four values below and leaves the warranty text as it is.
    if (manualUpdate) {
        holder->setHostWarrantyInfo(warrantyInfo);
        emit warrantyInfoUpdateSuccess();
        return;
    }
    const QString imagePath = postImgae::instance()->requestProductImage(productImageFolder, guid);
    debug() << "hostImagePath: " << imagePath;
    holder->setHostModel(model);
    holder->setHostName(name);
    holder->setHostAbbreviation(abbreviation);
    holder->setHostImagePath(imagePath);
    emit hostInfoStartUpdateSuccess();
}
