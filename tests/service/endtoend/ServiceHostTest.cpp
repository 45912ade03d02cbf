// VornService end to end: started by scmd through sc against ecsimd, met by a
// real pipe client, controlled through sc.
#include "service/EcDirverReader.h"
#include "PipeTestClient.h"
#include "ServiceHostFixture.h"
#include "ecmap/EcRegisterMap.h"
#include "support/EventWaits.h"

#include <QFileInfo>

namespace vorn::service::test {

namespace {

const QByteArray accessoryTypeRequest = R"({"cmd":"getAccessoryType","data":""})";

QByteArray accessoryTypeReply(const char* word)
{
    return QByteArray(R"({"cmd":"getAccessoryType","data":")") + word + R"("})";
}

QByteArray accessoryChange(const char* word)
{
    return vornDeviceInfos::EcDirverReader::buildPipeMessage(QStringLiteral("changeAccessoryType"),
                                                             QLatin1String(word))
        .toUtf8();
}

// Whether the message arrives after the first `seen` ones.
bool arrivesAfter(PipeTestClient& client, qsizetype seen, const QByteArray& message)
{
    return vorn::test::waitUntil([&] { return client.messages().mid(seen).contains(message); });
}

bool asks(PipeTestClient& client, const QByteArray& request, const QByteArray& reply)
{
    const qsizetype seen = client.messages().size();
    client.write(request);
    return arrivesAfter(client, seen, reply);
}

} // namespace

class RunningServiceTest : public ServiceHostTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ServiceHostTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(startRunningService());
        // The polling thread's first detection has set the accessory the pipe reports.
        ASSERT_TRUE(scm.waitFor([&] { return serviceOutput().contains(QLatin1String("getAccessoryTypeForFirst finish normal.")); }))
            << serviceOutput().toStdString();
        ASSERT_TRUE(client.connectToService()) << serviceOutput().toStdString();
    }

    PipeTestClient client;
};

TEST_F(RunningServiceTest, StartsOnceFromItsFolderAndRepliesThroughPauseAndContinue)
{
    const QString output = serviceOutput();
    EXPECT_EQ(output.count(QLatin1String("VornService::start")), 1) << output.toStdString();
    // The self-check ran while the manager still had the service starting.
    EXPECT_TRUE(output.contains(QLatin1String("Service \"VornService\" is not running.")));
    EXPECT_TRUE(output.contains(QLatin1String("Vorn Service is running as 1.60!")));
    EXPECT_TRUE(output.contains(QLatin1String("sourcePath: ") + peers.root.filePath(QStringLiteral("install/VornService"))));
    // The log file stays empty, in the folder the manager started the service in.
    const QFileInfo log(systemDirectory() + QStringLiteral("/VornServiceLog.txt"));
    EXPECT_TRUE(log.exists());
    EXPECT_EQ(log.size(), 0);
    EXPECT_TRUE(scm.sc({QStringLiteral("query"), QStringLiteral("\"VornService\"")}).output.contains(QLatin1String("RUNNING")));

    EXPECT_TRUE(asks(client, accessoryTypeRequest, accessoryTypeReply("zuno")));
    struct Step {
        QString control;
        quint32 state;
        QString logged;
    };
    for (const Step& step : {Step{QStringLiteral("pause"), vorn::scm::SERVICE_PAUSED, QStringLiteral("VornService::pause")},
                             Step{QStringLiteral("continue"), vorn::scm::SERVICE_RUNNING, QStringLiteral("VornService::resume")}}) {
        EXPECT_EQ(scm.sc({step.control, serviceName}).exitCode, 0) << step.control.toStdString();
        EXPECT_TRUE(scm.waitForState(serviceName, step.state)) << step.control.toStdString();
        EXPECT_TRUE(serviceOutput().contains(step.logged));
        EXPECT_TRUE(asks(client, accessoryTypeRequest, accessoryTypeReply("zuno"))) << step.control.toStdString();
    }
}

TEST_F(RunningServiceTest, PushesTheAccessoryAttachedAndRemoved)
{
    const vornDeviceInfos::ec::AccessoryCode* dock = vornDeviceInfos::ec::findAccessoryCode(1);
    ASSERT_NE(dock, nullptr);
    struct Change {
        QStringList verb;
        const char* word;
    };
    for (const Change& change : {Change{{QStringLiteral("attach"), QStringLiteral("1")}, dock->typeWord},
                                 Change{{QStringLiteral("detach")}, vornDeviceInfos::ec::kNoAccessoryWord}}) {
        const qsizetype seen = client.messages().size();
        ASSERT_EQ(peers.ecsim.ctl(change.verb).exitCode, 0);
        EXPECT_TRUE(arrivesAfter(client, seen, accessoryChange(change.word))) << change.word;
        EXPECT_TRUE(asks(client, accessoryTypeRequest, accessoryTypeReply(change.word))) << change.word;
    }
}

TEST_F(RunningServiceTest, EcThatGoesAndComesBackIsLoggedOnceEachWay)
{
    const QString silent = QStringLiteral("The EC does not answer");
    const QString back = QStringLiteral("The EC answers again.");
    ASSERT_TRUE(peers.ecsim.stop());
    ASSERT_TRUE(scm.waitFor([&] { return countInOutput(silent) > 0; })) << serviceOutput().toStdString();
    // The polling thread's link read fails: the accessory is gone. A request
    // then fails after its waits too, and nothing more is logged. A dead EC
    // is slow: the limits are hang guards for a loaded machine.
    const QByteArray gone = accessoryChange(vornDeviceInfos::ec::kNoAccessoryWord);
    EXPECT_TRUE(vorn::test::waitUntil([&] { return client.messages().contains(gone); }, 180000));
    const qsizetype seen = client.messages().size();
    client.write(R"({"cmd":"getVornPowerMode","data":""})");
    EXPECT_TRUE(vorn::test::waitUntil(
        [&] { return client.messages().mid(seen).contains(R"({"cmd":"getVornPowerMode","data":"hide"})"); },
        180000));
    const qsizetype beforeRestart = client.messages().size();
    ASSERT_TRUE(peers.ecsim.start());
    ASSERT_EQ(peers.ecsim.ctl({QStringLiteral("attach"), QStringLiteral("4")}).exitCode, 0);
    ASSERT_TRUE(scm.waitFor([&] { return countInOutput(back) > 0; })) << serviceOutput().toStdString();
    // Working again: the polling thread finds the accessory once more.
    EXPECT_TRUE(vorn::test::waitUntil(
        [&] { return client.messages().mid(beforeRestart).contains(accessoryChange("zuno")); }, 180000));
    EXPECT_EQ(countInOutput(silent), 1);
    EXPECT_EQ(countInOutput(back), 1);
}

// The service with a graphics dock attached and its card in the device tree,
// started, so that the power events' flows have a card to act on.
class GraphicsDockServiceTest : public RunningServiceTest {
protected:
    GraphicsDockServiceTest()
    {
        QFile tree(peers.root.filePath(QStringLiteral("devices.json")));
        EXPECT_TRUE(tree.open(QIODevice::WriteOnly));
        tree.write(R"({"devices": [{"class": "display", "description": "NVIDIA GeForce RTX 4060 Ti",
                                    "instanceId": "GPU", "started": true}]})");
        // scmd's services inherit its environment.
        scm.addEnvironment(QStringLiteral("VORN_DEVICE_TREE"), tree.fileName());
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RunningServiceTest::SetUp());
        const qsizetype seen = client.messages().size();
        ASSERT_EQ(peers.ecsim.ctl({QStringLiteral("attach"), QString::number(vornDeviceInfos::ec::ACCESSORY_GRAPHICS)}).exitCode, 0);
        ASSERT_TRUE(arrivesAfter(client, seen, accessoryChange("graphics"))) << serviceOutput().toStdString();
    }
};

TEST_F(GraphicsDockServiceTest, PowerEventsReachTheGraphicsDockAndStopEndsTheProcessWithTheKitsResult)
{
    struct Event {
        QString type;
        QString flowLine;
    };
    // The lines of the flows themselves, which the skip for another accessory never writes.
    for (const Event& event : {Event{QStringLiteral("suspend"), QStringLiteral("PowerEvent: GPU disabled for suspend.")},
                               Event{QStringLiteral("resume"), QStringLiteral("PowerEvent: handleResume result ")}}) {
        EXPECT_EQ(scm.sc({QStringLiteral("control"), serviceName, QStringLiteral("power"), event.type}).exitCode, 0);
        EXPECT_TRUE(scm.waitFor([&] { return serviceOutput().contains(event.flowLine); }))
            << event.type.toStdString() << serviceOutput().toStdString();
        EXPECT_EQ(scm.status(serviceName).currentState, vorn::scm::SERVICE_RUNNING);
    }
    EXPECT_FALSE(serviceOutput().contains(QLatin1String("skip GPU"))) << serviceOutput().toStdString();

    EXPECT_EQ(scm.sc({QStringLiteral("stop"), serviceName}).exitCode, 0);
    ASSERT_TRUE(scm.waitForNoProcess(serviceName));
    EXPECT_EQ(scm.status(serviceName).currentState, vorn::scm::SERVICE_STOPPED);
    EXPECT_EQ(scm.status(serviceName).win32ExitCode, 0u);
    EXPECT_TRUE(scm.scmdOutput().contains(QLatin1String("the process of VornService ended with 0"))) << scm.scmdOutput().toStdString();
    const QString output = serviceOutput();
    EXPECT_TRUE(output.contains(QLatin1String("VornService::stop")));
    EXPECT_TRUE(output.contains(QLatin1String("service is Finish!")));
}

TEST_F(ServiceHostTest, WithoutThePortLibraryEveryStartEndsAndIsRestartedByTheRecoveryActions)
{
    ASSERT_NO_FATAL_FAILURE(stageService(false));
    ASSERT_NO_FATAL_FAILURE(createAndStart());
    // Past the three actions the manager repeats the last one.
    ASSERT_TRUE(scm.waitFor([&] { return scm.scmdOutput().contains(QLatin1String("failure 4: restarting it in 0 ms")); }))
        << scm.scmdOutput().toStdString();
    for (int failure = 1; failure <= 3; ++failure)
        EXPECT_TRUE(scm.scmdOutput().contains(QStringLiteral("failure %1: restarting it in 0 ms").arg(failure)));
    EXPECT_GE(countInOutput(QStringLiteral("Cannot load library")), 4) << serviceOutput().toStdString();
    EXPECT_EQ(countInOutput(QStringLiteral("VornService::start")), countInOutput(QStringLiteral("Cannot load library")));
}

} // namespace vorn::service::test
