// The update checks against the stand-in web service: the result numbers of
// each kind by outcome and by who started the check, what a found update
// keeps, and the replies that count as failures.

#include "WebClientFixture.h"

#include "web/frame/ConnectStatus.h"
#include "web/updates/KeptUpdateNames.h"

#include "core/pipeclient/AccessoryConnection.h"
#include "support/EventWaits.h"
#include "support/LogCapture.h"
#include "web/ScriptedReply.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using vorn::web::UpdateKind;
using vorn::websim::ScriptedReply;

// Each name does three jobs: it is the kind's part of the check path, the prefix of "VersionName"
// in the reply, and the text after "stopProgressBar " in the recorded events. A name changed here
// must change in all three places.
const QStringList kinds{QStringLiteral("app"), QStringLiteral("bios"), QStringLiteral("ec"), QStringLiteral("mcu")};
// These names pick out the outcome of a check from the other recorded signals, such as
// "stopProgressBar app". The first four carry a result number, while the error signals carry none.
const QStringList resultSignals{"appUpdateResult", "biosUpdateResult", "ecUpdateResult", "mcuUpdateResult",
                                "appUpdateRequestErr", "biosUpdateRequestErr", "ecUpdateRequestErr",
                                "mcuUpdateRequestErr"};

QString checkPath(const QString& kind)
{
    return QStringLiteral("/app/upgrade/%1/check").arg(kind);
}

enum class Outcome { Found, None, Failed };

class UpdateCheckTest : public vorn::test::WebClientFixture {
protected:
    // Scripts once for all four kinds, and expectResults then runs two rounds on it, so a scripted
    // reply has to go on answering after its first use.
    void scriptOutcome(Outcome outcome)
    {
        for (const QString& kind : kinds) {
            // "No update" is a successful reply with an empty version name, for example
            // "biosVersionName" with no text. A reply without any data is a failure instead, as
            // RepliesThatFail shows.
            if (outcome == Outcome::None)
                sim->script("POST", checkPath(kind),
                            ScriptedReply::envelope(200, {}, {{kind + QStringLiteral("VersionName"), QString()}}));
            if (outcome == Outcome::Failed)
                sim->script("POST", checkPath(kind), ScriptedReply::envelope(500, QStringLiteral("busy")));
        }
    }

    // The four checks as the pages start them.
    void startByUser()
    {
        client->appUpdateRequestThread();
        client->biosUpdateRequestThread();
        client->ecUpdateRequestThread();
        // This call only asks the peers for the MCU's parameters, which raises
        // peers.parameterRequests. The request to the service waits for answerMcuParameters.
        client->sendMcuUpdateRequest();
        answerMcuParameters();
    }

    // The daily check (BIOS, EC, the dock's MCU, then the application).
    void startAutomatically()
    {
        // The dock counts as attached just while dailyCheck runs, so that the round includes the
        // MCU. The value is put back before the answer comes, so later steps of a test start
        // without a dock.
        hasDockConnect = 2;
        QMetaObject::invokeMethod(client.get(), "dailyCheck");
        hasDockConnect = 0;
        answerMcuParameters();
    }

    // The service's report of the parameters, which starts the MCU check.
    void answerMcuParameters() { client->mcuUpdateRequestThread(); }

    // The checks run side by side and may end in any order, so the results are sorted and the
    // expected lists must be alphabetical. A result has to be signalled before its kind's
    // "stopProgressBar", because the events are read as soon as the last of these has arrived.
    QStringList resultsWhenDone()
    {
        for (const QString& kind : kinds)
            EXPECT_TRUE(waitFor(QStringLiteral("stopProgressBar ") + kind)) << kind.toStdString();
        QStringList results = recorder->only(resultSignals);
        results.sort();
        return results;
    }

    // The user's round goes first and the automatic one second on the same client, so a mark left
    // over from one round would show as a wrong number in the other.
    void expectResults(Outcome outcome, const QStringList& byUser, const QStringList& automatic)
    {
        scriptOutcome(outcome);
        startByUser();
        EXPECT_EQ(resultsWhenDone(), byUser);
        // Without this the waits of the second round would be met at once by the "stopProgressBar"
        // events of the first, and its results would be counted twice.
        recorder->events.clear();
        startAutomatically();
        EXPECT_EQ(resultsWhenDone(), automatic);
        // One request comes from sendMcuUpdateRequest and one from dailyCheck.
        EXPECT_EQ(peers.parameterRequests, 2);
    }
};

// A found BIOS, EC or MCU update is reported as 0 to the user and as 2 after an automatic start.
// The application reports 0 in both cases.
TEST_F(UpdateCheckTest, FoundUpdates)
{
    expectResults(Outcome::Found,
                  {"appUpdateResult 0", "biosUpdateResult 0", "ecUpdateResult 0", "mcuUpdateResult 0"},
                  {"appUpdateResult 0", "biosUpdateResult 2", "ecUpdateResult 2", "mcuUpdateResult 2"});
}

// With nothing found all four kinds tell the starts apart: 1 for the user's check, 3 for an
// automatic one.
TEST_F(UpdateCheckTest, NoUpdates)
{
    expectResults(Outcome::None,
                  {"appUpdateResult 1", "biosUpdateResult 1", "ecUpdateResult 1", "mcuUpdateResult 1"},
                  {"appUpdateResult 3", "biosUpdateResult 3", "ecUpdateResult 3", "mcuUpdateResult 3"});
}

// A failed check gives the error signal of its kind and no result number, whoever started it.
TEST_F(UpdateCheckTest, FailedChecks)
{
    const QStringList errors{"appUpdateRequestErr", "biosUpdateRequestErr", "ecUpdateRequestErr",
                             "mcuUpdateRequestErr"};
    expectResults(Outcome::Failed, errors, errors);
}

// The mark that makes a check automatic must belong to the one check it was set for. With nothing
// to find, the number tells whose check it was: 1 is the user's, 3 an automatic one.
TEST_F(UpdateCheckTest, AutomaticIsTakenByTheCheckItStarts)
{
    scriptOutcome(Outcome::None);
    // An automatic start held back by the missing network ...
    vorn::test::LogCapture log;
    connectStatus = 0;
    client->checkAppUpdateBegin();
    EXPECT_EQ(recorder->events, QStringList{"netWorkNotConnected"});
    // ... leaves the user's next check a user's check.
    connectStatus = 1;
    client->appUpdateRequestThread();
    ASSERT_TRUE(waitFor(QStringLiteral("stopProgressBar app")));
    EXPECT_TRUE(recorder->has(QStringLiteral("appUpdateResult 1")));

    // A Zuno attach starts no check and marks none automatic.
    client->handleBaseStatus(QStringLiteral("zuno"));
    // No parameters have been asked for so far, so the counts below start from zero.
    EXPECT_EQ(peers.parameterRequests, 0);
    client->sendMcuUpdateRequest();
    answerMcuParameters();
    ASSERT_TRUE(waitFor(QStringLiteral("stopProgressBar mcu")));
    EXPECT_TRUE(recorder->has(QStringLiteral("mcuUpdateResult 1")));

    // A dock attach asks once while its check is open, and again after it.
    recorder->events.clear();
    // The user's check above made request 1 and this attach makes request 2. The "graphics" attach
    // comes before the parameters are answered, so it adds none.
    client->handleBaseStatus(QStringLiteral("dock"));
    client->handleBaseStatus(QStringLiteral("graphics"));
    EXPECT_EQ(peers.parameterRequests, 2);
    answerMcuParameters();
    ASSERT_TRUE(waitFor(QStringLiteral("stopProgressBar mcu")));
    EXPECT_TRUE(recorder->has(QStringLiteral("mcuUpdateResult 3")));
    // The check of the dock attach has ended by now, so this attach may ask again and makes
    // request 3.
    client->handleBaseStatus(QStringLiteral("graphicscirra"));
    EXPECT_EQ(peers.parameterRequests, 3);
    // The flag goes to false when an attach opens its check and back to true when that check ends,
    // which is what lets the next attach through.
    EXPECT_TRUE(log.inOrder({"isMcuAutoUpdateFinish set false.", "check mcu version when dock connect.",
                             "isMcuAutoUpdateFinish set true.", "isMcuAutoUpdateFinish set false.",
                             "check mcu version when graphicscirra connect."}));
}

TEST_F(UpdateCheckTest, FoundUpdateIsKeptWithItsNotesAndNoneKeepsIt)
{
    client->appUpdateRequestThread();
    client->biosUpdateRequestThread();
    client->ecUpdateRequestThread();
    for (const char* kind : {"app", "bios", "ec"})
        ASSERT_TRUE(waitFor(QStringLiteral("stopProgressBar ") + kind));
    // The full name and the bare number go to different signals, and not alike for each kind: the
    // application's text gets "Vorn_v1.61_b1", the BIOS text gets "1.08" cut from "BIOS_v1.08_b2".
    for (const char* event : {"appTextShow Vorn_v1.61_b1", "showAppUpdateVersion 1.61",
                              "changeBiosUpdateText 1.08", "showBiosUpdateVersion BIOS_v1.08_b2",
                              "ecFileNameShow EC_v2.15_b1", "changeEcUpdateText 2.15"})
        EXPECT_TRUE(recorder->has(QString::fromLatin1(event))) << event;
    EXPECT_EQ(vorn::web::versionName(UpdateKind::App), QStringLiteral("Vorn_v1.61_b1"));
    EXPECT_EQ(client->getAppNoteEn(), QStringLiteral("Vorn 1.61 is available."));
    EXPECT_EQ(client->getAppReleaseNotesJa(), QStringLiteral("安定性を改善しました。"));
    EXPECT_EQ(client->getEcReleaseNotesEn(), QStringLiteral("Quieter fan curve."));
    // A language the reply has no note for reads as empty text.
    EXPECT_TRUE(client->getEcNoteKo().isEmpty());

    // A later check that finds nothing must not wipe what an earlier one found: both the name and
    // the note stay.
    scriptOutcome(Outcome::None);
    recorder->events.clear();
    client->appUpdateRequestThread();
    ASSERT_TRUE(waitFor(QStringLiteral("stopProgressBar app")));
    EXPECT_EQ(vorn::web::versionName(UpdateKind::App), QStringLiteral("Vorn_v1.61_b1"));
    EXPECT_EQ(client->getAppNoteEn(), QStringLiteral("Vorn 1.61 is available."));
}

TEST_F(UpdateCheckTest, RepliesThatFail)
{
    // The envelope is a success with code 200, so that the name alone can make the check fail.
    const auto withName = [](const QString& name) {
        return ScriptedReply::envelope(200, {}, {{QStringLiteral("biosVersionName"), name}});
    };
    const struct {
        const char* name;
        ScriptedReply reply;
    } cases[]{
        {"no data", ScriptedReply::raw(R"({"code":200})")},
        {"data not an object", ScriptedReply::raw(R"({"code":200,"data":"BIOS_v2.00"})")},
        {"version name climbing up", withName(QStringLiteral("../../etc"))},
        {"version name with a folder", withName(QStringLiteral("a/b"))},
        {"version name with a backslash", withName(QStringLiteral("a\\b"))},
        {"version name with a line break", withName(QStringLiteral("BIOS\nv2"))},
    };
    // A known name is put in first, so that a failing reply which overwrote or cleared it would be
    // noticed.
    vorn::web::setVersionName(UpdateKind::Bios, QStringLiteral("BIOS_v1.00"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the reply of the case before, so that it cannot answer this case's request.
        sim->clearScripts();
        sim->script("POST", checkPath(QStringLiteral("bios")), c.reply);
        recorder->events.clear();
        client->biosUpdateRequestThread();
        ASSERT_TRUE(waitFor(QStringLiteral("stopProgressBar bios")));
        EXPECT_EQ(recorder->only(resultSignals), QStringList{"biosUpdateRequestErr"});
        EXPECT_EQ(vorn::web::versionName(UpdateKind::Bios), QStringLiteral("BIOS_v1.00"));
    }
}

// Both readers end their check on such bytes, but just the application's logs "Json Error!".
TEST_F(UpdateCheckTest, OnlyTheBiosReaderIsQuietAboutBytesThatAreNotJson)
{
    for (const char* kind : {"app", "bios"}) {
        SCOPED_TRACE(kind);
        sim->script("POST", checkPath(QString::fromLatin1(kind)), ScriptedReply::raw("<html>"));
        // A new capture in each round keeps the application's line from being found in the BIOS
        // round.
        vorn::test::LogCapture log;
        recorder->events.clear();
        QMetaObject::invokeMethod(client.get(), QStringLiteral("%1UpdateRequestThread").arg(kind).toLatin1());
        ASSERT_TRUE(waitFor(QStringLiteral("stopProgressBar ") + kind));
        EXPECT_EQ(log.hasLine(QStringLiteral("Json Error!")), QLatin1String(kind) == QLatin1String("app"));
    }
}

TEST_F(UpdateCheckTest, BodiesOfTheFourKinds)
{
    client->appUpdateRequestThread();
    client->biosUpdateRequestThread();
    // Started directly, without asking for parameters first, since only the body of the request
    // matters here.
    client->mcuUpdateRequestThread();
    for (const char* kind : {"app", "bios", "mcu"})
        ASSERT_TRUE(waitFor(QStringLiteral("stopProgressBar ") + kind));
    const auto body = [this](const QString& kind) {
        // If no request arrived, value(0) gives an empty one, and the comparison fails on an empty
        // object instead of reading past the list.
        return QJsonDocument::fromJson(received(checkPath(kind)).value(0).body).object();
    };
    // Whole objects are compared, so an added member fails the test as much as a missing one.
    EXPECT_EQ(body(QStringLiteral("app")),
              (QJsonObject{{"appVersion", "1.60"}, {"hostProductModel", "VORN-T1"}, {"snCode", "SN-0001"},
                           {"windowsVersion", "Windows 11"}}));
    EXPECT_EQ(body(QStringLiteral("bios")),
              (QJsonObject{{"biosVersion", "1.00"}, {"cpuName", "CPU 16GB"}, {"ecVersion", "2.00"},
                           {"hostProductModel", "VORN-T1"}, {"snCode", "SN-0001"}}));
    EXPECT_EQ(body(QStringLiteral("mcu")),
              (QJsonObject{{"accessoryCode", "1"}, {"hardwareVersion", "H1"}, {"mcuVersion", "3.00"}}));
}

} // namespace
