// The web service's replies as the control centre reads them: the envelope
// checks of every request family, the account readers, the product
// workers' data, the wallpaper list, and an update check's version name and
// notes, on JSON of any shape.

#include "FuzzSupport.h"

#include "web/AccountReplies.h"
#include "web/BackgroundThumbnails.h"
#include "web/Envelope.h"
#include "web/PrefixedEnvelope.h"
#include "web/UpdateKind.h"
#include "web/UpdateNames.h"
#include "web/UpdateNotes.h"
#include "web/WorkerExchange.h"

#include <cstdlib>

namespace {

void readUpdateCheck(const QJsonObject& reply)
{
    const QJsonObject data = reply.value(QLatin1String("data")).toObject();
    vorn::web::notesFrom(data);
    using vorn::web::UpdateKind;
    for (const auto kind : {UpdateKind::App, UpdateKind::Bios, UpdateKind::Ec, UpdateKind::Mcu}) {
        const QString name = data.value(vorn::web::kindWord(kind) + QStringLiteral("VersionName")).toString();
        // A name that passes becomes one segment of the download path.
        if (vorn::web::isPlainVersionName(name) && (name.contains(u'/') || name.contains(QLatin1String(".."))))
            std::abort();
        vorn::web::versionNumber(name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace account = vorn::web::account;
    const QByteArray bytes = vorn::fuzz::bytesOf(data, size);

    if (const std::optional<QJsonObject> reply = vorn::web::checkEnvelope(bytes, {"fuzz"}))
        readUpdateCheck(*reply);
    if (const std::optional<QJsonObject> reply = vorn::web::replyObject(bytes, {nullptr, true}))
        vorn::web::replyCode(*reply);
    vorn::web::prefixedEnvelope(bytes, {"User_Login: ", true, false, "User_Login: code: "});
    vorn::web::prefixedEnvelope(bytes, {"WarrantyTime_test: ", false, true, nullptr});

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
