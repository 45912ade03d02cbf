/*
 * Asks the service for the products recommended with this PC's model and passes them on through
 * the one recommend holder, each store overwriting the product before. That is why a signal
 * follows each store, and why the start-up path pauses before going on to the next product. A
 * failed exchange or a product without a guid emits recommandInfoUpdateFailed. Whatever happened
 * before, the request ends by lowering the flag and emitting enableDriverUpdateBtn.
 */
#include "web/productinfo/postRecommandInfo.h"

#include "web/productinfo/ProductInfoTiming.h"
#include "web/updates/UpdateCheckPeers.h"
#include "web/frame/WorkerExchange.h"
#include "web/frame/delayMsec.h"
#include "web/productinfo/postImgae.h"

#include "core/productdata/Recommend.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using vorn::web::text;

constexpr char operation[] = "postRecommandInfo::requestRecommendation";
const QString recommendImageFolder = QStringLiteral("/function/Image/RecommandImage/");

QDebug debug()
{
    return vorn::web::workerLog(qDebug(), operation);
}

// Given as texts of integers; anything else is 0.
int integer(const QJsonObject& object, const char* key)
{
    // Going through the text lets a JSON number pass as well: 3 and "3" both give 3, while a
    // missing key, "" or "2.5" gives 0.
    return object.value(QLatin1String(key)).toVariant().toString().toInt(nullptr, 10);
}

// The holder in its order; the code only for the start-up's products.
void store(const QJsonObject& product, bool withCode, const QString& imagePath)
{
    recommend* holder = recommend::instance();
    holder->setName(text(product, "productName"));
    holder->setModel(text(product, "productModel"));
    // Without the code, whatever code the holder had before stays in it.
    if (withCode)
        holder->setCode(text(product, "accessoryCode"));
    holder->setDescription(text(product, "productDescription"));
    holder->setMoney(text(product, "money"));
    // Read as a JSON number only: 12.5 gives 12.5, but the text "12.5" gives 0.
    holder->setPrice(product.value(QLatin1String("price")).toDouble());
    holder->setPurchaseLink(text(product, "officialWebsite"));
    holder->setSortNo(integer(product, "sortNo"));
    holder->setVisibleFlag(integer(product, "visibleFlag"));
    holder->setImagePath(imagePath);
}

} // namespace

postRecommandInfo::postRecommandInfo(vorn::web::UpdateCheckPeers& peers,
                                     std::atomic<bool>& allowQmlPostRecommandInfo)
    : peers(peers)
    , allowQmlPostRecommandInfo(allowQmlPostRecommandInfo)
{
}

void postRecommandInfo::requestRecommendation(QString productModel, bool manualUpdate, QString language)
{
    vorn::web::logWorkerEnter(operation);
    if (!manualUpdate)
        recommend::instance()->clearAnnounced();
    const vorn::web::WorkerCall call = vorn::web::productInfoCall(
        operation, QStringLiteral("/app/info/recommendation/search"), peers.productModel(), language,
        "Request productInfo failed. Retrying in RESPONCE 5 seconds...", "Request productInfo failed max 1 times!");
    const vorn::web::WorkerReply exchanged = vorn::web::workerExchange(call);
    if (!exchanged.reply.ok) {
        emit recommandInfoUpdateFailed();
    } else if (const std::optional<QJsonObject> data = vorn::web::workerReplyData(call, exchanged.reply.body);
               data && data->value(QLatin1String("recommendList")).isArray()) {
        const QJsonArray list = data->value(QLatin1String("recommendList")).toArray();
        debug() << "Recommand product numbers: " << list.size();
        // ordinal counts every object of the list, announced only the products shown at start-up.
        // If the first has no guid and the third no picture, the second and fourth log as 2 and 4
        // but are announced as 1 and 2.
        int ordinal = 0;
        int announced = 0;
        for (const QJsonValue& element : list) {
            if (!element.isObject())
                continue;
            ++ordinal;
            const QJsonObject product = element.toObject();
            const QString guid = text(product, "productGuid");
            if (guid.isEmpty()) {
                // The loop goes on, so one request can emit this failure and still announce other
                // products.
                emit recommandInfoUpdateFailed();
                debug() << "recommend product guid is empty!";
                continue;
            }
            debug() << "RecommandInfo_test: " << "Product: " << text(product, "productName")
                    << " sortNo: " << integer(product, "sortNo") << " visibleFlag: " << integer(product, "visibleFlag");
            if (manualUpdate) {
                // A model that matches nothing in the list ends the request without a success
                // signal; several matches are each stored and announced, with no pause between
                // them.
                if (text(product, "productModel") != productModel)
                    continue;
                // An empty picture path is stored here too, unlike at start-up, where such a
                // product is skipped.
                store(product, false, postImgae::instance()->requestProductImage(recommendImageFolder, guid));
                emit recommandInfoManualUpdateSuccess();
                continue;
            }
            debug() << QString::number(ordinal) + QStringLiteral("th recommand product");
            // Fetched before the store, so a product without a picture leaves the previous one in
            // the holder untouched.
            const QString imagePath = postImgae::instance()->requestProductImage(recommendImageFolder, guid);
            if (imagePath.isEmpty()) {
                debug() << "recommend product picture is empty!";
                continue;
            }
            store(product, true, imagePath);
            recommend::instance()->keepAnnounced();
            emit recommandInfoStartUpdateSuccess();
            delayMsec(++announced == 1 ? vorn::web::timing::firstRecommendationPauseMs
                                       : vorn::web::timing::laterRecommendationPauseMs);
        }
    }
    // No path returns early, so this is reached after failures too. The flag goes down before the
    // signal, so a slot answering it already finds false.
    allowQmlPostRecommandInfo = false;
    emit enableDriverUpdateBtn();
    debug() << "requestRecommendation Leave|";
}
