// Replies that are read whole into memory have a bound of a few megabytes:
// past it the transfer is aborted and the request fails as after a bad
// reply, however good the envelope; one within it is read as always.

#include "WebClientFixture.h"

#include "support/EventWaits.h"
#include "web/ScriptedReply.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

namespace {

using vorn::websim::ScriptedReply;

// A valid envelope with its "data" and a padding member of that many bytes.
ScriptedReply paddedEnvelope(QJsonObject data, qsizetype padding, bool withLength)
{
    data.insert(QStringLiteral("padding"), QString(padding, u'x'));
    ScriptedReply reply = ScriptedReply::raw(
        QJsonDocument(QJsonObject{{"code", 200}, {"msg", "ok"}, {"data", data}}).toJson(QJsonDocument::Compact));
    reply.omitContentLength = !withLength;
    return reply;
}

struct OversizedCase {
    const char* name;
    QByteArray method;
    QString path;
    QJsonObject data;
    std::function<void(VornWebClient&)> start;
    QString failed;
    QString read;
};

class OversizedReply : public vorn::test::WebClientFixture {};

TEST_F(OversizedReply, IsAbortedAndFailsWhereAReplyWithinTheBoundIsRead)
{
    const QList<OversizedCase> cases{
        {"driver check", "POST", QStringLiteral("/app/upgrade/driver/nonDriverCheck"), {{"versionCode", ""}},
         [](VornWebClient& client) { client.driverUpdateRequestThread("Pkg", "Not found"); },
         QStringLiteral("driverUpdateRequestErr Pkg"), QStringLiteral("noNewDeviceDriver Pkg")},
        {"BIOS check", "POST", QStringLiteral("/app/upgrade/bios/check"), {{"biosVersionName", ""}},
         [](VornWebClient& client) { client.biosUpdateRequestThread(); }, QStringLiteral("biosUpdateRequestErr"),
         QStringLiteral("biosUpdateResult 1")},
        {"thumbnail list", "GET", QStringLiteral("/backgrounds/thumbnails"),
         {{"backgroundsThumbnails", QJsonArray()}},
         [](VornWebClient& client) { client.backgroundThumbnailsListRequestThread(); },
         QStringLiteral("backgroundThumbnailsListGetFailed"), QStringLiteral("backgroundThumbnailsListGetSuccess")},
    };
    for (const OversizedCase& c : cases) {
        for (const bool withLength : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withLength ? ", with its length" : ", without its length"));
            for (const auto& [padding, event] : {std::pair{qsizetype(6 * 1024 * 1024), c.failed},
                                                 std::pair{qsizetype(1024 * 1024), c.read}}) {
                sim->clearScripts();
                sim->script(c.method, c.path, paddedEnvelope(c.data, padding, withLength));
                recorder->events.clear();
                c.start(*client);
                EXPECT_TRUE(waitFor(event)) << padding << ": " << recorder->events.join(", ").toStdString();
            }
        }
    }
}

} // namespace
