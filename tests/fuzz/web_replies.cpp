// The web service's replies as the control centre reads them, on JSON of any
// shape: the envelope checks of every request family, the update checks of
// the four kinds and of a driver, the account readers, the product workers'
// data and the wallpaper list.

#include "FuzzSupport.h"

#include "web/account/AccountReplies.h"
#include "web/drivers/DriverCheckReply.h"
#include "web/frame/Envelope.h"
#include "web/frame/WorkerExchange.h"
#include "web/updates/UpdateCheckReply.h"
#include "web/updates/UpdateNames.h"
#include "web/wallpapers/BackgroundThumbnails.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace account = vorn::web::account;
    const QByteArray bytes = vorn::fuzz::bytesOf(data, size);

    using vorn::web::UpdateKind;
    for (const UpdateKind kind : {UpdateKind::App, UpdateKind::Bios, UpdateKind::Ec, UpdateKind::Mcu}) {
        const vorn::web::UpdateCheckReading check = vorn::web::readUpdateCheck(kind, bytes, "none");
        // A name that passes becomes one segment of the download path.
        if (check.result == 1 && vorn::fuzz::leavesItsFolder(check.name))
            std::abort();
        vorn::web::versionNumber(check.name);
    }
    vorn::web::readDriverCheck(QStringLiteral("Intel Graphics"), bytes);
    vorn::web::checkEnvelope(bytes, {"fuzz"});
    vorn::web::EnvelopeLog topic = vorn::web::topicLog("User_Login: ");
    if (const std::optional<QJsonObject> reply = vorn::web::replyObject(bytes, topic))
        vorn::web::replyCode(*reply);
    topic.logObject = true;
    topic.commaInSearchError = false;
    vorn::web::checkEnvelope(bytes, topic);

    account::AccountRecord record;
    account::signInResult(bytes, &record);
    account::replyCheck(bytes);
    account::emailExistence(bytes);
    account::phoneExistence(bytes);
    account::emailCodeCheck(bytes);
    account::phoneCodeCheck(bytes);
    account::passwordChangeResult(bytes);
    account::changeResult(bytes, "changed");
    account::phoneRecoveryResult(bytes);

    vorn::web::WorkerCall call;
    call.operation = "fuzz::reply";
    if (const std::optional<QJsonObject> reply = vorn::web::workerReplyData(call, bytes))
        vorn::web::text(*reply, "productName");
    QList<vorn::web::BackgroundThumbnailInfo> list;
    vorn::web::parseBackgroundThumbnailsList(bytes, list);
    return 0;
}
