// Feedback, warranty time and activation against the stand-in web service:
// the bodies sent, the signals by reply, the end date, and the activation
// report only in user mode.

#include "WebClientFixture.h"

#include "web/frame/LanguageCodes.h"

#include "core/base/StartupValues.h"
#include "support/EventWaits.h"
#include "support/LogCapture.h"
#include "texts/SharedTexts.h"
#include "web/ScriptedReply.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

using vorn::websim::ScriptedReply;

const QString feedbackPath = QStringLiteral("/feedback/add");
const QString warrantyPath = QStringLiteral("/host/warranty/time/search");
const QString activationPath = QStringLiteral("/host/activate");

// Each helper sends one request, waits for its outcome and returns the signals seen, so a test can
// set a scripted reply beside the signals it must lead to.
class ReportsTest : public vorn::test::WebClientFixture {
protected:
    void TearDown() override
    {
        // The activation test turns user mode on; it goes back to factory mode before the base
        // class takes its own parts down.
        userMode = false;
        WebClientFixture::TearDown();
    }

    // Reads the latest request on the path, so it can be called after several sends. With no
    // request it gives an empty object, and the caller's comparison fails instead of last() being
    // called on an empty list.
    QJsonObject sentBody(const QString& path) const
    {
        const auto requests = received(path);
        return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().body).object();
    }

    // The feedback's signal for the reply.
    QString feedback(const ScriptedReply* reply)
    {
        sim->clearScripts();
        if (reply)
            sim->script("POST", feedbackPath, *reply);
        // Without this, a signal from the call before would end the wait at once and be returned
        // as this call's answer.
        recorder->events.clear();
        client->addFeedbackInformationRequestThread(QStringLiteral("ada@example.com"), QStringLiteral("Quiet fan"));
        // Either signal ends the wait. If neither comes, value(0) is an empty string and the
        // caller's comparison fails too.
        const QStringList names{"userAddFeedbackInformationSuccess", "userAddFeedbackInformationFailed"};
        EXPECT_TRUE(vorn::test::waitUntil([&] { return !recorder->only(names).isEmpty(); }));
        return recorder->only(names).value(0);
    }

    // Waits for a log line, not a signal, because some replies rightly give no signal at all. The
    // capture is new for each call, so the same line from an earlier call cannot end the wait.
    QStringList warranty(const ScriptedReply& reply, const QString& handlerLine)
    {
        sim->script("POST", warrantyPath, reply);
        vorn::test::LogCapture log;
        recorder->events.clear();
        client->warrantyTimeRequestThread();
        EXPECT_TRUE(vorn::test::waitUntil([&] { return log.hasLine(handlerLine); }));
        // A little more event time lets signals that follow the log line reach the recorder,
        // including ones that should not have come.
        vorn::test::processEventsFor(10);
        return recorder->only({"warrantyTimeSignal", "warrantyTimeTotalSignal"});
    }
};

TEST_F(ReportsTest, FeedbackByReply)
{
    // For feedback the code alone decides: 200 without any data still counts as a success.
    ScriptedReply noData = ScriptedReply::raw(R"({"code":200,"msg":"ok"})");
    ScriptedReply refused = ScriptedReply::envelope(500, QStringLiteral("full"));
    ScriptedReply dropped;
    dropped.drop = true;
    EXPECT_EQ(feedback(nullptr), QStringLiteral("userAddFeedbackInformationSuccess"));
    EXPECT_EQ(sentBody(feedbackPath), (QJsonObject{{"terminalUserEmail", "ada@example.com"},
                                                   {"content", "Quiet fan"},
                                                   {"snCode", "SN-0001"}}));
    EXPECT_EQ(feedback(&noData), QStringLiteral("userAddFeedbackInformationSuccess"));
    // The capture starts after the two successes, so the lines checked below come from the refused
    // and the dropped reply.
    vorn::test::LogCapture log;
    EXPECT_EQ(feedback(&refused), QStringLiteral("userAddFeedbackInformationFailed"));
    EXPECT_TRUE(log.inOrder({"User_Login: Search error! error code: 500", "User_Login: Error message: full"}));
    EXPECT_EQ(feedback(&dropped), QStringLiteral("userAddFeedbackInformationFailed"));
    EXPECT_TRUE(log.contains(QStringLiteral("User_Login: Error:")));
}

TEST_F(ReportsTest, WarrantyTimeWithItsEndDate)
{
    const QString success = QStringLiteral("WarrantyTime_test: Request warranty time successed.");
    // Both periods are text in the reply, and the signals hand them on unchanged; only the end
    // date varies between the cases.
    const auto data = [](const char* warrantyTime) {
        return ScriptedReply::envelope(200, {},
                                       {{"remainingWarrantyPeriod", "14"},
                                        {"totalWarrantyPeriod", "24"},
                                        {"warrantyTime", warrantyTime}});
    };
    // The time of day is dropped and the date rewritten with slashes: "2027-05-31 23:59:59"
    // becomes 2027/05/31.
    EXPECT_EQ(warranty(data("2027-05-31 23:59:59"), success),
              (QStringList{"warrantyTimeSignal 14", "warrantyTimeTotalSignal 24 2027/05/31"}));
    EXPECT_EQ(sentBody(warrantyPath), (QJsonObject{{"productModel", "VORN-T1"}, {"snCode", "SN-0001"}}));
    // An empty or unreadable date does not hold back the periods. The total signal still comes
    // with an empty date, which leaves the blank after 24 at the end of the recorded text.
    EXPECT_EQ(warranty(data(""), success), (QStringList{"warrantyTimeSignal 14", "warrantyTimeTotalSignal 24 "}));
    EXPECT_EQ(warranty(data("soon"), success), (QStringList{"warrantyTimeSignal 14", "warrantyTimeTotalSignal 24 "}));
    // Without data the handler still logs its success line but emits neither signal, the same
    // empty list as for the refusal below.
    EXPECT_EQ(warranty(ScriptedReply::raw(R"({"code":200})"), success), QStringList());
    EXPECT_EQ(warranty(ScriptedReply::envelope(404, QStringLiteral("unknown PC")),
                       QStringLiteral("WarrantyTime_test: Request warranty time failed.")),
              QStringList());
}

TEST_F(ReportsTest, ActivationOnlyInUserMode)
{
    // Factory mode: neither the construction nor a connection sends it.
    client->sendActivationInformation();
    // Nothing can be awaited for a request that must not be sent, so a full second of events gives
    // a wrongly sent one time to arrive.
    vorn::test::processEventsFor(1000);
    EXPECT_TRUE(received(activationPath).isEmpty());

    userMode = true;
    // Armenian has no code of its own in the report, so the body below must say "en".
    startupLanguage = QStringLiteral("Armenian");
    vorn::test::LogCapture log;
    const QString sent = QStringLiteral("Activation_test: Send activation information to server successed.");
    // This client sends the report without being asked, because user mode was on before it was
    // built. The capture above it must already exist to catch the line.
    VornWebClient userClient(peers);
    ASSERT_TRUE(vorn::test::waitUntil([&] { return log.hasLine(sent); }));
    EXPECT_EQ(sentBody(activationPath), (QJsonObject{{"productName", "Vorn T1"},
                                                     {"productModel", "VORN-T1"},
                                                     {"snCode", "SN-0001"},
                                                     {"cpu", "CPU"},
                                                     {"hardDisk", "512GB"},
                                                     {"country", "DE"},
                                                     {"language", "en"}}));
    // The first client was built in factory mode, yet now sends too: the mode counts at the time
    // of the call, not at construction. With the report from userClient that makes two.
    client->sendActivationInformation();
    ASSERT_TRUE(vorn::test::waitUntil([&] { return received(activationPath).size() == 2; }));
}

// The envelope's lines of the requests whose lines begin with their topic:
// the topic once, then the line as the requests give it.
TEST_F(ReportsTest, EnvelopeLinesCarryTheirTopicOnce)
{
    vorn::test::LogCapture log;
    EXPECT_EQ(feedback(nullptr), QStringLiteral("userAddFeedbackInformationSuccess"));
    // The code 201 is not taken as success: it leads to the failed line and the error lines
    // checked below. Once the script is cleared, the same request succeeds and logs its code 200.
    sim->script("POST", warrantyPath, ScriptedReply::envelope(201, QStringLiteral("busy")));
    client->warrantyTimeRequestThread();
    ASSERT_TRUE(vorn::test::waitUntil(
        [&] { return log.hasLine(QStringLiteral("WarrantyTime_test: Request warranty time failed.")); }));
    sim->clearScripts();
    client->warrantyTimeRequestThread();
    ASSERT_TRUE(vorn::test::waitUntil(
        [&] { return log.hasLine(QStringLiteral("WarrantyTime_test: Request warranty time successed.")); }));
    client->backgroundThumbnailsListRequestThread();
    ASSERT_TRUE(waitFor(QStringLiteral("backgroundThumbnailsListGetSuccess")));

    for (const char* line : {"User_Login: code: )200", "WarrantyTime_test: code: 200", "User_Background: code: 200"})
        EXPECT_TRUE(log.hasLine(QString::fromLatin1(line))) << line;
    EXPECT_TRUE(log.inOrder({"WarrantyTime_test: Search error!, error code: 201", "WarrantyTime_test: Error message: busy"}));
    // The pattern is anchored at both ends, so the topic must open the line and the object close
    // it, and exactly one such line may exist.
    EXPECT_EQ(log.lines().filter(QRegularExpression(QStringLiteral("^User_Background: obj is \\{.*\\}$"))).size(), 1);
    // A doubled topic would read "User_Login: User_Login: " and so on; no line may contain one.
    for (const QString& topic : {QStringLiteral("User_Login: "), QStringLiteral("WarrantyTime_test: "),
                                 QStringLiteral("User_Background: ")})
        EXPECT_TRUE(log.lines().filter(topic + topic).isEmpty()) << topic.toStdString();
}

TEST(ReportLanguage, ByStartUpLanguageName)
{
    // A name without its own code, such as Armenian or the empty name, falls back to "en".
    const struct {
        const char* name;
        const char* language;
    } cases[]{{"Chinese", "zh"}, {"Armenian", "en"}, {"English", "en"},
              {"Korean", "ko"},  {"Japanese", "ja"}, {"", "en"}};
    for (const auto& c : cases)
        EXPECT_EQ(vorn::web::reportLanguage(QString::fromLatin1(c.name)), QString::fromLatin1(c.language)) << c.name;
}

} // namespace
