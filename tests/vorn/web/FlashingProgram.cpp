// The program of the flashers' tests across programs: in one of its roles
// (a test each) it flashes as Vorn does, or starts while a flash that an
// earlier one left runs, in the installation the test names; its exit code
// is its verdict.
#include "web/updater/OtaUpdater.h"
#include "web/updater/UpdaterPeers.h"
#include "web/updates/KeptUpdateNames.h"

#include "core/deviceinfo/PowerManager.h"
#include "support/EventWaits.h"
#include "timing/Timing.h"
#include "web/frame/WebTiming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vorn::test {

namespace {

// The program's own peers for the sleep button; nothing else is asked here.
class SleepButtonPeers final : public vorn::web::UpdaterPeers {
public:
    void parkSleepButton() override
    {
        PowerManager::instance()->saveNoPowerModeToLocal();
        PowerManager::instance()->setPowerManager(0);
    }
    void restoreSleepButton() override { PowerManager::instance()->getNoPowerModeFromLocal(); }
    QString productModel() override { return QStringLiteral("P6203"); }
    int downLoadBiosPackages() override { return 0; }
    void send(ServiceRequest) override {}
    void quitAppBeforeRestart() override {}
    void quitApplication() override {}
};

QString installFile(const char* relative)
{
    return QDir::current().filePath(QString::fromLatin1(relative));
}

int startsOf(const QString& flasher)
{
    QFile starts(installFile("starts"));
    return starts.open(QIODevice::ReadOnly) ? int(starts.readAll().count(flasher.toUtf8())) : 0;
}

class FlashingProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = qEnvironmentVariable("VORN_FLASH_ROLE_INSTALL");
        ASSERT_FALSE(folder.isEmpty()) << "run by the flashers' tests, in their installation";
        ASSERT_TRUE(QDir::setCurrent(folder));
        qputenv("VORN_SYSTEM_ROOT", folder.toUtf8());
        // The flashes' bounds pass in half a second.
        vorn::timing::setScale(500.0 / vorn::web::timing::biosFlashRunBoundMs);
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Bios, "bios_v1.62.bin");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Mcu, "dock_v2.bin");
    }

    // The sleep-button action of the active scheme.
    static int sleepButton() { return int(PowerManager::instance()->getCurrentBehaviorIndex()); }

    SleepButtonPeers peers;
};

TEST_F(FlashingProgram, FirstLeavesTheBiosUtility)
{
    ASSERT_TRUE(PowerManager::instance()->setPowerManager(2));
    PowerManager::instance()->setIndex(2);
    OtaUpdater updater(&peers);
    updater.biosUpdate();
    EXPECT_EQ(sleepButton(), 0);
}

TEST_F(FlashingProgram, FirstFlashesTheAccessory)
{
    ASSERT_TRUE(PowerManager::instance()->setPowerManager(2));
    PowerManager::instance()->setIndex(2);
    peers.parkSleepButton();
    OtaUpdater::mcuUpdateProcess();
}

TEST_F(FlashingProgram, SecondWhileTheFlashRuns)
{
    // Its start finds the sleep button parked, and leaves it so.
    EXPECT_EQ(sleepButton(), 0);
    EXPECT_TRUE(QFile::exists(installFile("noPowerMode.ini")));
    OtaUpdater updater(&peers);
    const bool bios = qEnvironmentVariable("VORN_FLASH_ROLE_UPDATE") == QLatin1String("bios");
    // The card shows a BIOS flash under way.
    EXPECT_EQ(updater.biosFlashLeftRunning(), bios);
    if (bios) {
        updater.biosUpdate();
        EXPECT_EQ(startsOf(QStringLiteral("AFUWINx64")), 1) << "a second BIOS utility started";
    } else {
        EXPECT_EQ(OtaUpdater::mcuUpdateProcess(), -1);
        EXPECT_EQ(startsOf(QStringLiteral("stm32flash")), 1) << "a second accessory flasher started";
    }
    EXPECT_EQ(sleepButton(), 0);
    QFile(installFile("second-ready")).open(QIODevice::WriteOnly);
    // Parked while the flash runs; back once it has ended.
    bool parkedWhileItRan = true;
    EXPECT_TRUE(waitUntil([&] {
        const bool ended = QFile::exists(installFile("ended"));
        const int action = sleepButton();
        parkedWhileItRan = parkedWhileItRan && (ended || action == 0);
        return action == 2;
    }, 10000)) << "the sleep button did not come back";
    EXPECT_TRUE(parkedWhileItRan) << "the sleep button came back while the flash ran";
    EXPECT_FALSE(QFile::exists(installFile("noPowerMode.ini")));
    EXPECT_TRUE(waitUntil([&] { return !updater.biosFlashLeftRunning(); }, 10000));
}

} // namespace

} // namespace vorn::test

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
