// Flasko's engine and the service's register accesses on one ecsimd: the
// engine flashes through the port library on the EC's own ports (as the
// unattended run does), the image comes back with ecsimctl flash-save, and
// the service's interface answers as before.
#include "EcSimDaemon.h"
#include "FlashSequence.h"
#include "HostSequence.h"

#include "ecmap/EcRegisterMap.h"
#include "engine/FlashEngine.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

namespace ec = vornDeviceInfos::ec;
using vorn::ecsim::test::EcSimDaemon;

// The service's host sequences over the engine's port functions.
class EnginePorts final : public vorn::ecsim::test::Ports {
public:
    std::uint8_t read(std::uint16_t port) override { return flasko::PortIn(port); }
    void write(std::uint16_t port, std::uint8_t value) override { flasko::PortOut(port, value); }
};

} // namespace

TEST(EngineOverDaemon, FlaskoAndTheServiceShareOneEc)
{
    EcSimDaemon daemon;
    ASSERT_TRUE(daemon.start());
    qputenv("VORN_ECSIM_SOCKET", daemon.socketPath().toLocal8Bit());
    qputenv("VORN_PORTIO", "sim");
    ASSERT_EQ(daemon.ctl({"attach", "4", "1", "0", "5", "2"}).exitCode, 0);
    flasko::ecDataPort = ec::EC_DATA;
    flasko::ecStatusPort = flasko::ecCommandPort = ec::EC_SC;
    flasko::LoadPortDriverFrom(INPOUT_LIBRARY);

    const std::vector<std::uint8_t> image = flasko::test::patternImage(70001);
    const std::string folder = daemon.folder().toStdString();
    const flasko::test::FlashOutcome outcome = flasko::test::flashImage(flasko::test::writeImage(folder, image), 0x5A);
    EXPECT_TRUE(outcome.entered);
    EXPECT_EQ(outcome.pages, 2);
    EXPECT_EQ(outcome.blankFailures + outcome.verifyFailures, 0);

    const QString saved = daemon.folder() + "/flash.bin";
    ASSERT_EQ(daemon.ctl({"flash-save", saved}).exitCode, 0);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray flash = file.readAll();
    ASSERT_EQ(flash.size(), 1 << 20);
    EXPECT_EQ(flash.left(static_cast<int>(image.size())),
              QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<int>(image.size())));
    EXPECT_EQ(flash.mid(static_cast<int>(image.size()), 131072 - static_cast<int>(image.size())),
              QByteArray(131072 - static_cast<int>(image.size()), '\xFF'));

    const QString status = daemon.ctl({"flash-status"}).output;
    EXPECT_TRUE(status.contains("mode normal")) << status.toStdString();
    EXPECT_TRUE(status.contains("ends 0x5A")) << status.toStdString();
    EXPECT_TRUE(daemon.ctl({"counters"}).output.contains("other reads 0 writes 0"));
    EXPECT_TRUE(daemon.ctl({"errors"}).output.endsWith("total 0\n"));

    EnginePorts ports;
    vorn::ecsim::test::HostSequence host(ports);
    EXPECT_EQ(host.read(ec::XEC_MCU_LINK_MODEL), ec::ACCESSORY_ZUNO);
    flasko::UnloadPortDriver();
}
