// The port library in a test process: registers read and written through
// Out32/Inp32 against a real ecsimd, the back end as the settings choose it
// (never real ports by default), a daemon that goes and comes back, and the
// broken variants the service's fatal paths are tested with.
#include "EcSimDaemon.h"
#include "HostSequence.h"
#include "PortLibrary.h"

#include "ec/EcModel.h"
#include "ec/InProcessPorts.h"
#include "ecmap/EcRegisterMap.h"
#include "support/EventWaits.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <atomic>
#include <thread>

using vorn::ecsim::test::EcSimDaemon;
using vorn::ecsim::test::HostSequence;
using vorn::portio::test::PortLibrary;
namespace ec = vornDeviceInfos::ec;

namespace {

class PortIo : public ::testing::Test {
protected:
    void SetUp() override
    {
        qunsetenv("VORN_PORTIO");
        qunsetenv("VORN_ECSIM_SOCKET");
    }
    void TearDown() override
    {
        library.unload();
        SetUp();
    }
    void configure(const char* portio, const QString& socket)
    {
        SetUp();
        if (portio)
            qputenv("VORN_PORTIO", portio);
        if (!socket.isEmpty())
            qputenv("VORN_ECSIM_SOCKET", socket.toLocal8Bit());
    }

    PortLibrary library{PortLibrary::builtFolder()};
};

} // namespace

TEST_F(PortIo, RegistersGoThroughTheDaemonAndEcsimctlSeesTheSameEc)
{
    EcSimDaemon daemon;
    ASSERT_TRUE(daemon.start());
    configure(nullptr, daemon.socketPath());
    ASSERT_TRUE(library.load());
    ASSERT_TRUE(library.hasPortFunctions());
    EXPECT_TRUE(library.driverOpen());

    HostSequence host(library);
    ASSERT_EQ(host.writeXdata(ec::EC_POWERMODE_PL1, 45), 0);
    EXPECT_EQ(daemon.ctl({"get", "0x04A8"}).output, "45\n");
    EXPECT_EQ(host.read(ec::XEC_MCU_LINK_STATUS), 0);

    ASSERT_EQ(daemon.ctl({"attach", "4", "1", "0", "5", "2"}).exitCode, 0);
    EXPECT_EQ(host.read(ec::XEC_MCU_LINK_STATUS), ec::MCU_LINK_LINKED);
    EXPECT_EQ(host.read(ec::XEC_MCU_LINK_MODEL), ec::ACCESSORY_ZUNO);
    EXPECT_EQ(host.read(ec::XEC_MCU_VER2), 5);
    ASSERT_EQ(daemon.ctl({"detach"}).exitCode, 0);
    EXPECT_EQ(host.read(ec::XEC_MCU_LINK_STATUS), 0);

    EXPECT_EQ(host.writeEeprom(ec::EEP_SMART_CHARGING, 0), 0);
    EXPECT_EQ(daemon.ctl({"eeprom", "0x33"}).output, "0\n");
    EXPECT_TRUE(daemon.ctl({"errors"}).output.endsWith("total 0\n"));
    EXPECT_TRUE(daemon.ctl({"counters"}).output.contains("other reads 0 writes 0"));
}

TEST_F(PortIo, BackEndFollowsTheSettingsAndIsNeverRealPortsByDefault)
{
    EcSimDaemon daemon;
    ASSERT_TRUE(daemon.start());
    vorn::ecsim::EcModel model;
    vorn::ecsim::setInProcessModel(&model);

    struct Case { const char* portio; QString socket; bool open; std::uint8_t status; };
    const QString live = daemon.socketPath();
    const QString missing = daemon.folder() + "/missing.sock";
    const Case cases[] = {
        // Tests run as root: real ports would report the driver open here.
        {nullptr, QString(), false, 0xFF},
        {nullptr, missing, false, 0xFF},
        {nullptr, live, true, 0x00},
        {"sim", live, true, 0x00},
        {"SIM", live, true, 0x00},
        {"sim", QString(), false, 0xFF},
        {"nonsense", live, false, 0xFF},
        {"inprocess", QString(), true, 0x00},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.portio ? c.portio : "-") + " " + c.socket.toStdString();
        configure(c.portio, c.socket);
        // Each load chooses afresh: the library must really unload in between.
        ASSERT_TRUE(library.load()) << name;
        EXPECT_EQ(library.driverOpen(), c.open) << name;
        EXPECT_EQ(library.read(ec::EC_SC), c.status) << name;
        library.write(ec::EC_SC, 0x55); // harmless: the EC counts an unknown command
        library.unload();
    }
    vorn::ecsim::setInProcessModel(nullptr);
    EXPECT_EQ(model.observation().errors.unknownCommand, 1u);
    // A write is not answered: the daemon may take the last one after the
    // library has gone, so its count is awaited rather than read once.
    EXPECT_TRUE(vorn::test::waitUntil([&] { return daemon.ctl({"errors"}).output.contains("unknown-command 3"); }));
}

TEST_F(PortIo, DaemonThatGoesIsNoEcAndOneThatComesBackIsUsedAgain)
{
    EcSimDaemon daemon;
    ASSERT_TRUE(daemon.start());
    configure(nullptr, daemon.socketPath());
    ASSERT_TRUE(library.load());
    HostSequence host(library);
    ASSERT_EQ(host.writeXdata(ec::XEC_FAN_MODE, 1), 0);

    daemon.stop();
    EXPECT_EQ(library.read(ec::EC_SC), 0xFF);
    EXPECT_FALSE(library.driverOpen());
    EXPECT_EQ(host.read(ec::XEC_FAN_MODE), -1);

    ASSERT_TRUE(daemon.start());
    EXPECT_TRUE(library.driverOpen());
    EXPECT_EQ(host.read(ec::XEC_FAN_MODE), 0); // a new EC: power-on state
}

TEST_F(PortIo, ClientKilledWhileItHoldsTheEcLeavesItToTheOthers)
{
    EcSimDaemon daemon;
    ASSERT_TRUE(daemon.start());
    configure(nullptr, daemon.socketPath());
    ASSERT_TRUE(library.load());
    HostSequence host(library);
    ASSERT_EQ(host.writeXdata(ec::XEC_FAN_MODE, 1), 0);

    QProcess holder;
    holder.start(QStringLiteral(LOCK_HOLDER_PATH), {daemon.socketPath()});
    QByteArray said;
    ASSERT_TRUE(vorn::test::waitUntil([&] {
        said += holder.readAllStandardOutput();
        return said.contains("holding") || holder.state() == QProcess::NotRunning;
    }));
    ASSERT_TRUE(said.contains("holding"));

    std::atomic<bool> answered{false};
    int value = -1;
    std::thread reader([&] {
        value = host.read(ec::XEC_FAN_MODE);
        answered = true;
    });
    EXPECT_FALSE(answered); // the holder has the EC
    holder.kill();
    holder.waitForFinished();
    reader.join();
    EXPECT_EQ(value, 1);
    const QString address = QStringLiteral("0x%1").arg(ec::XEC_FAN_MODE, 4, 16, QLatin1Char('0'));
    EXPECT_EQ(daemon.ctl({"get", address}).output, "1\n");
    EXPECT_EQ(library.read(ec::EC_SC), 0x00);
}

TEST_F(PortIo, BrokenVariantsLoadWithoutThePortFunctions)
{
    PortLibrary withoutPorts(PortLibrary::withoutPortFunctionsFolder());
    ASSERT_TRUE(withoutPorts.load());
    EXPECT_FALSE(withoutPorts.hasPortFunctions());
    EXPECT_NE(withoutPorts.library().resolve("IsInpOutDriverOpen"), nullptr);

    PortLibrary withoutAny(PortLibrary::withoutFunctionsFolder());
    ASSERT_TRUE(withoutAny.load());
    EXPECT_FALSE(withoutAny.hasPortFunctions());
    EXPECT_EQ(withoutAny.library().resolve("IsInpOutDriverOpen"), nullptr);
}
