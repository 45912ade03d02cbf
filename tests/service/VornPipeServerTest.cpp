// The pipe server in the test process with real clients on its socket: the
// pace of replies, messages cut from the stream whatever the reads, requests
// it does not answer, pushes that wait for a client, and which of several
// clients is the current one.
#include "PipeServerFixture.h"

#include "service/EcDirverReader.h"
#include "service/ServiceSendQueue.h"

#include "support/EventWaits.h"
#include "support/StubProgram.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>

using namespace vorn::service::test;
using vornDeviceInfos::EcDirverReader;

namespace {

class PipeServer : public PipeServerFixture {
protected:
    void SetUp() override
    {
        PipeServerFixture::SetUp();
        reader.mcuLinkModel = 4;
        reader.vornBatteryNum = 76;
        reader.zunoBatteryNum = EcDirverReader::kNotReadYet;
    }
    static void push(const char* command, const QString& data)
    {
        vornPipeServer::pushToClient(QString::fromUtf8(command), data);
    }
    // Waits until the server has seen `count` connections (or disconnections) in all.
    bool serverLogged(const char* line, int count)
    {
        return vorn::test::waitUntil([&] { return log.lines().count(QString::fromUtf8(line)) >= count; });
    }

    EcDirverReader& reader = *EcDirverReader::instance();
};

const QByteArray batteryReply = R"({"cmd":"getVornBatteryNum","data":"76"})";
const QByteArray zunoBatteryReply = R"({"cmd":"getZunoBatteryNum","data":"251"})";

} // namespace

TEST_F(PipeServer, ReplyIsTheRequestWithDataAfterOnePause)
{
    PipeTestClient client;
    ASSERT_TRUE(client.connectToService());
    EXPECT_EQ(exchange(client, R"({"cmd":"getAccessoryType","data":"","extra":"kept"})"),
              R"({"cmd":"getAccessoryType","data":"zuno","extra":"kept"})");
    // The send thread pauses before each write: that pause keeps messages apart.
    EXPECT_GE(client.delayOf(0), vorn::timing::scaled(500));
    EXPECT_TRUE(log.hasLine("is connection!"));
}

TEST_F(PipeServer, MessagesAreCutFromTheStreamWhateverTheReads)
{
    struct Case {
        const char* name;
        QList<QByteArray> writes; // each one a read of its own
        QList<QByteArray> replies;
    };
    const QByteArray battery = request("getVornBatteryNum");
    const QByteArray zunoBattery = request("getZunoBatteryNum");
    const Case cases[] = {
        {"two in one write", {battery + zunoBattery}, {batteryReply, zunoBatteryReply}},
        {"one split over two writes", {battery.left(10), battery.mid(10)}, {batteryReply}},
        {"split and followed by the next", {battery.left(10), battery.mid(10) + zunoBattery.left(5), zunoBattery.mid(5)},
         {batteryReply, zunoBatteryReply}},
        {"bytes before the first brace", {"\r\n" + battery}, {batteryReply}},
    };
    PipeTestClient client;
    ASSERT_TRUE(client.connectToService());
    int received = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QByteArray& bytes : c.writes) {
            client.write(bytes);
            // Long enough for the server to take these bytes as one read.
            vorn::test::processEventsFor(100);
        }
        received += int(c.replies.size());
        QList<QByteArray> replies = client.waitForMessages(received).mid(received - int(c.replies.size()));
        // Replies leave in the order their tasks finish.
        std::sort(replies.begin(), replies.end());
        QList<QByteArray> expected = c.replies;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(replies, expected);
    }
}

TEST_F(PipeServer, RequestsWithoutAKnownCommandAreLoggedAndGetNoBytes)
{
    struct Case {
        QByteArray request;
        const char* logLine;
    };
    const Case cases[] = {
        {R"({"cmd":"noSuchCommand","data":""})", "Unknown command:  noSuchCommand"},
        {R"({"cmd":5,"data":""})", "cmd is not a string."},
        {R"({"data":"no command"})", "cmd is not a string."},
        {"{not json}", "cmd is not a string."},
    };
    PipeTestClient client;
    ASSERT_TRUE(client.connectToService());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.toStdString());
        log.clear();
        EXPECT_TRUE(unanswered(client, c.request).isEmpty());
        EXPECT_TRUE(log.hasLine(c.logLine));
    }
}

TEST_F(PipeServer, LogKeepsTheStartOfALongRead)
{
    PipeTestClient client;
    ASSERT_TRUE(client.connectToService());
    const QByteArray longRequest = R"({"cmd":"getVornBatteryNum","data":")" + QByteArray(100000, 'x') + R"("})";
    EXPECT_EQ(exchange(client, longRequest), batteryReply);
    const QStringList received = log.lines().filter(QStringLiteral("Received from client:"));
    ASSERT_FALSE(received.isEmpty());
    for (const QString& line : received)
        EXPECT_LT(line.size(), 1200);
    EXPECT_TRUE(received.first().endsWith(QStringLiteral(" bytes)\"")));
}

TEST_F(PipeServer, PushesWaitForTheNextClientWhichGetsTheLatestOfEach)
{
    // Before any client: the first detection's values.
    push("getVornBatteryNum", "76");
    push("getVornChargingStatus", "1");
    {
        PipeTestClient first;
        ASSERT_TRUE(first.connectToService());
        EXPECT_EQ(first.waitForMessages(2), (QList<QByteArray>{batteryReply, R"({"cmd":"getVornChargingStatus","data":"1"})"}));
        // 500 ms apart: the second one waited its own pause. Their arrivals
        // are seen by this thread's event loop, which a loaded machine may
        // hold a few milliseconds longer at the first: without a pause of its
        // own the second would follow at once.
        EXPECT_GE(first.delayOf(1) - first.delayOf(0), vorn::timing::scaled(500) / 2);
    }
    ASSERT_TRUE(serverLogged("Vorn pipe client is exit!", 1));

    // Between two clients: the latest value of each command at the place of
    // its first push, however many changes there were; every event.
    const QByteArray key = R"({"cmd":"getzunoModeKey","data":"3"})";
    for (int level = 50; level < 90; ++level)
        push("getVornBatteryNum", QString::number(level));
    vornPipeServer::pushEventToClient(QStringLiteral("getzunoModeKey"), QStringLiteral("3"));
    push("changeAccessoryType", "dock");
    push("changeAccessoryType", "disconnected");
    vornPipeServer::pushEventToClient(QStringLiteral("getzunoModeKey"), QStringLiteral("3"));
    push("getVornBatteryNum", "90");
    vorn::test::processEventsFor(1000);
    PipeTestClient second;
    ASSERT_TRUE(second.connectToService());
    EXPECT_EQ(second.waitForMessages(4), (QList<QByteArray>{R"({"cmd":"getVornBatteryNum","data":"90"})", key,
                                                            R"({"cmd":"changeAccessoryType","data":"disconnected"})",
                                                            key}));
    // Nothing else was waiting: the first request is answered next.
    EXPECT_EQ(exchange(second, request("getAccessoryType")), R"({"cmd":"getAccessoryType","data":"zuno"})");
    EXPECT_EQ(second.messages().size(), 5);
}

// A state's push waits; the client asks for the state and the reply, cached
// as the push's value, waits behind it; the state changes. Whatever order the
// queue keeps, the client's last word on that state is the newest value.
TEST_F(PipeServer, ANewerStateIsNeverOvertakenByAnOlderReply)
{
    struct Case {
        const char* push;
        const char* getter;
        void (*read)(EcDirverReader&, int); // the polling thread's reading, which the getter answers
        int olderReading;
        const char* older;
        int newerReading;
        const char* newer;
    };
    const Case cases[] = {
        {"getVornChargingStatus", "getVornChargingStatus",
         [](EcDirverReader& reader, int value) { reader.vornChargingStatus = value; }, 1, "1", 0, "0"},
        {"changeAccessoryType", "getAccessoryType",
         [](EcDirverReader& reader, int value) { reader.mcuLinkModel = std::uint8_t(value); }, 4, "zuno", 0,
         "disconnected"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        PipeTestClient client;
        ASSERT_TRUE(client.connectToService());
        ASSERT_TRUE(serverLogged("is connection!", int(i) + 1));
        SendQueueThread* queue = SendQueueThread::instance();
        queue->stopSending();
        c.read(reader, c.olderReading);
        push(c.push, QString::fromLatin1(c.older));
        client.write(request(c.getter));
        // The reply is queued once its task has ended and its watcher has been told.
        ASSERT_TRUE(vorn::test::waitUntil([&] { return log.hasLine(QStringLiteral("Command: ") + c.getter); }));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        c.read(reader, c.newerReading);
        push(c.push, QString::fromLatin1(c.newer));
        queue->startSending();

        client.waitForMessages(2);
        client.messagesAfter(vorn::timing::scaled(1000));
        QByteArray last;
        for (const QByteArray& message : client.messages()) {
            if (message.contains(c.push) || message.contains(c.getter))
                last = message;
        }
        EXPECT_TRUE(last.contains(QByteArray(R"("data":")") + c.newer + '"'))
            << c.push << ": the client was left with " << last.toStdString();
    }
}

TEST_F(PipeServer, LatestClientIsCurrentUntilAnotherSpeaks)
{
    PipeTestClient first;
    ASSERT_TRUE(first.connectToService());
    ASSERT_TRUE(serverLogged("is connection!", 1));
    auto second = std::make_unique<PipeTestClient>();
    ASSERT_TRUE(second->connectToService());
    ASSERT_TRUE(serverLogged("is connection!", 2));

    push("getZunoLedLight", "3");
    EXPECT_EQ(second->waitForMessages(1), (QList<QByteArray>{R"({"cmd":"getZunoLedLight","data":"3"})"}));

    // The first one speaks: it is current again, for its reply and for pushes.
    EXPECT_EQ(exchange(first, request("getVornBatteryNum")), batteryReply);
    push("getZunoLedLight", "4");
    EXPECT_EQ(first.waitForMessages(2).last(), R"({"cmd":"getZunoLedLight","data":"4"})");

    // A connection that is not the current one leaving changes nothing.
    second.reset();
    push("getZunoLedLight", "5");
    EXPECT_EQ(first.waitForMessages(3).last(), R"({"cmd":"getZunoLedLight","data":"5"})");
    EXPECT_EQ(first.messages().size(), 3);
}

TEST_F(PipeServer, OlderClientThatSpeaksAfterTheCurrentLeftIsAnswered)
{
    PipeTestClient first;
    ASSERT_TRUE(first.connectToService());
    ASSERT_TRUE(serverLogged("is connection!", 1));
    {
        PipeTestClient second;
        ASSERT_TRUE(second.connectToService());
        ASSERT_TRUE(serverLogged("is connection!", 2));
    }
    ASSERT_TRUE(serverLogged("Vorn pipe client is exit!", 1));
    EXPECT_EQ(exchange(first, request("getVornBatteryNum")), batteryReply);
}

// An accessory firmware update holds the EC from its start to its end; the
// commands that need the EC meanwhile wait for it, as many of them as the pool
// has threads, and still a getter answered from the polling thread's readings
// comes back at once.
TEST_F(PipeServer, CommandsWaitingForTheEcDuringAnUpdateLeaveTheGettersAnswered)
{
    run("attach 4 1 0 5 2");
    installation.writeFile(QStringLiteral("images/zuno.bin"), "image");
    // The flasher takes its time: the update holds the EC all along.
    const vorn::test::StubProgram flasher(installation.filePath(QStringLiteral("function/MCU/stm32flash")),
                                          {{"Wrote and verified address 0x08000000 (100.00%) Done.\n", "", 0, 3}});
    PipeTestClient client;
    ASSERT_TRUE(client.connectToService());
    const QByteArray update =
        request("requestZunoMcuUpdate", installation.filePath(QStringLiteral("images/zuno.bin")).toUtf8());
    client.write(update);
    ASSERT_TRUE(vorn::test::waitUntil([&] { return !flasher.runs().isEmpty(); }));

    const int waiting = QThreadPool::globalInstance()->maxThreadCount();
    for (int i = 0; i < waiting; ++i)
        client.write(request("getMcuVersion"));
    const QByteArray updated = R"({"cmd":"requestZunoMcuUpdate","data":"successed","mcuVer":"1.05"})";
    EXPECT_EQ(exchange(client, request("getVornBatteryNum")), batteryReply);
    EXPECT_FALSE(client.messages().contains(updated)) << "the getter waited for the update";

    // The EC's commands are answered once the update has given it back.
    const QByteArray version = R"({"cmd":"getMcuVersion","data":"1.05"})";
    EXPECT_TRUE(vorn::test::waitUntil([&] { return client.messages().count(version) == waiting; }));
    EXPECT_TRUE(client.messages().contains(updated));
}
