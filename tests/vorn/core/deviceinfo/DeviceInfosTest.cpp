/*
 * Drives DeviceInfos against a fake system, a recording wallpaper and a recording launcher, all
 * reached through process-wide setters. The constructor already queries the board and computer
 * model, so answers meant for it have to be set before the object is created. Later getters read
 * the fake at the time of the call, which lets a test change an answer between two calls. The last
 * test does without the fixture and uses the shared instance on the real machine.
 */
#include "core/deviceinfo/DeviceInfos.h"

#include "FakeSystemInformation.h"
#include "display/RecordingWallpaper.h"
#include "programs/RecordingProcessLauncher.h"
#include "support/LogCapture.h"
#include "support/TempInstallation.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

using vorn::display::RecordingWallpaper;
using vorn::display::WallpaperFit;

namespace {

constexpr quint64 GiB = 1024ull * 1024 * 1024;

class DeviceInfosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vorn::display::setWallpaper(&wallpaper);
        vorn::programs::setLauncher(&launcher);
    }
    // The setters hold plain pointers to members of this fixture, so they are cleared before those
    // members are destroyed.
    void TearDown() override
    {
        vorn::display::setWallpaper(nullptr);
        vorn::programs::setLauncher(nullptr);
    }

    vorn::test::TempInstallation install;
    // Registers itself on construction and withdraws on destruction, which is why SetUp and
    // TearDown do not mention it.
    vorn::test::FakeSystemInformation system;
    RecordingWallpaper wallpaper;
    vorn::programs::RecordingProcessLauncher launcher;
};

} // namespace

TEST_F(DeviceInfosTest, ConstructionReadsTheBoardAndTheComputerModel)
{
    // The stray blanks and the line end have to disappear before the board text is split, and the
    // run of spaces in the model below before it is compared.
    system.answer("Win32_BaseBoard", "  XX-P6201-PCB \r\n");
    system.answer("Win32_ComputerSystem", "Vorn   Brio\r\n");
    DeviceInfos info;

    // Comparing the whole list fixes the query texts and their order, and shows that construction
    // asks nothing else.
    EXPECT_EQ(system.queries, (QStringList{"Get-WmiObject Win32_BaseBoard | Select-Object -ExpandProperty Product",
                                           "Get-WmiObject Win32_ComputerSystem | Select-Object -ExpandProperty Model"}));
    EXPECT_EQ(info.getProductModel(), "P6201");
    // The name stays "Vorn Alto" although the computer model says Brio, so the name and the Brio
    // flag rest on different answers.
    EXPECT_EQ(info.getProductName(), "Vorn Alto");
    EXPECT_EQ(info.isDeviceVornBrio(), 1);
}

TEST_F(DeviceInfosTest, AnEmptyAnswerKeepsTheTextsAndAnotherModelIsNoBrio)
{
    system.answer("Win32_BaseBoard", "XX-P6203");
    system.answer("Win32_ComputerSystem", "Vorn Alto");
    DeviceInfos info;
    // From here the fake answers with empty output. Reading the product type again must not wipe
    // the texts gathered at construction.
    system.answers.clear();
    info.getProductType();

    EXPECT_EQ(info.getProductModel(), "P6203");
    EXPECT_EQ(info.getProductName(), "Vorn Alto");
    EXPECT_EQ(info.isDeviceVornBrio(), 0);
}

// With accessory code 5 the dock has a fixed name, even though the fake lists another adapter with
// 8 GiB. With code 2 the name comes from the adapter list and the suffix from the adapter memory.
TEST_F(DeviceInfosTest, TheSecondGraphicsDockIsNamedWithoutAQuery)
{
    system.answer("Win32_VideoController", "Intel(R) UHD Graphics\nNVIDIA GeForce RTX 4060 Ti\n");
    system.adapterMemory[0x10DE] = 8 * GiB;
    DeviceInfos info;
    // Drops the queries made at construction, so that the checks below count just those of the
    // getters.
    system.queries.clear();

    info.setAccessoryCodeForQml(5);
    EXPECT_EQ(info.getGraphicsType(), "NVIDIA GeForce RTX 5060 Ti 16GB");
    EXPECT_TRUE(system.queries.isEmpty());

    info.setAccessoryCodeForQml(2);
    EXPECT_EQ(info.getGraphicsType(), "NVIDIA GeForce RTX 4060 Ti 8GB");
    EXPECT_EQ(info.getGpuType(), "Intel(R) UHD");
    EXPECT_EQ(system.queries.size(), 2);
}

// One object follows the changing memory, so the size is read afresh at each call. 12 GiB lies
// between the two bands and gives no text, 16 GiB gives "16GB".
TEST_F(DeviceInfosTest, GraphicsMemoryOfTheFirstNvidiaAdapter)
{
    DeviceInfos info;
    EXPECT_EQ(info.getGraphicsMemorySize(), "") << "no NVIDIA adapter";
    system.adapterMemory[0x10DE] = 12 * GiB;
    EXPECT_EQ(info.getGraphicsMemorySize(), "");
    system.adapterMemory[0x10DE] = 16 * GiB;
    EXPECT_EQ(info.getGraphicsMemorySize(), "16GB");

    system.answer("Win32_VideoController", "NVIDIA GeForce RTX 4080\n");
    system.adapterMemory[0x10DE] = 12 * GiB;
    EXPECT_EQ(info.getGraphicsType(), "NVIDIA GeForce RTX 4080") << "no suffix for 12 GiB";
}

// Nothing is answered here. Serial number, adapters and operating system fall back to a readable
// text, the other texts stay empty, and 255 is the accessory code before one has been set.
TEST_F(DeviceInfosTest, GettersDegradeToTheirFixedTexts)
{
    DeviceInfos info;
    EXPECT_EQ(info.getSerialNumber(), "No valid serial number");
    EXPECT_EQ(info.getGpuType(), "Unknown GPU");
    EXPECT_EQ(info.getGraphicsType(), "Unknown GPU");
    EXPECT_EQ(info.getOperatingSystemType(), "Unknown OS");
    EXPECT_EQ(info.getPhysicalDrivesSize(), "");
    EXPECT_EQ(info.getStorageSize(), "");
    EXPECT_EQ(info.getBiosVersion(), "");
    EXPECT_EQ(info.getECVersion(), "");
    EXPECT_EQ(info.getProductModel(), "");
    EXPECT_EQ(info.getAccessoryCodeForQml(), "255");
}

TEST_F(DeviceInfosTest, GettersShapeWhatTheSystemAnswers)
{
    system.answer("Win32_BIOS", "SerialNumber\r\nABC123\r\n");
    system.answer("Win32_OperatingSystem", "Microsoft Windows 11 Pro\r\n");
    system.answer("Win32_DiskDrive", "1024209543168\n\n");
    system.bios = "P6201.107";
    system.ecMajor = 1;
    system.ecMinor = 12;
    system.processor = "12th Gen Intel(R) Core(TM) i7-12700H";
    // 16 GiB less 300 MiB is about 15.7 GiB, which rounds to 16.
    system.memory = 16 * GiB - 300 * 1024 * 1024;
    // The drive of size -1 must not show up in the storage text.
    system.driveList = {{"/", qint64(476.3 * GiB) + 1}, {"/data", -1}};
    DeviceInfos info;

    EXPECT_EQ(info.getSerialNumber(), "ABC123");
    EXPECT_EQ(info.getOperatingSystemType(), "Windows 11 Pro");
    EXPECT_EQ(info.getPhysicalDrivesSize(), "Drive 0: 953 GB\n");
    EXPECT_EQ(info.getBiosVersion(), "P6201.107");
    EXPECT_EQ(info.getECVersion(), "1.12");
    EXPECT_EQ(info.getProcessor(), "Intel i7-12700H");
    EXPECT_EQ(info.getMemorySize(), "16GB");
    EXPECT_EQ(info.getStorageSize(), "/ 476.3GB");
}

TEST_F(DeviceInfosTest, WallpaperOfALoadableImageWithTheFitOfItsModel)
{
    QImage(4, 4, QImage::Format_RGB32).save(install.filePath("wall.png"));
    // The name ends in .png but the content does not decode, so an existence or suffix check would
    // not be enough to refuse it.
    install.writeFile("broken.png", "not an image");
    DeviceInfos info;

    info.setWallpaper(3, install.filePath("wall.png"));
    info.setWallpaper(7, install.filePath("wall.png"));
    info.setWallpaper(0, install.filePath("broken.png"));
    info.setWallpaper(0, install.filePath("missing.png"));

    const auto requests = wallpaper.requests();
    // Four calls leave two requests, as the broken and the missing picture are refused. The
    // assertion is fatal because the lines below index into the list.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].picturePath, install.filePath("wall.png"));
    EXPECT_EQ(requests[0].fit, WallpaperFit::Tile);
    EXPECT_EQ(requests[1].fit, std::nullopt) << "model 7 leaves the fit alone";
}

// Written the way the pipe client writes it, through the settings class.
TEST_F(DeviceInfosTest, StoredEcPowerMode)
{
    DeviceInfos info;
    EXPECT_EQ(info.getEcPowerModeFromConfig(), 1) << "no file";
    // A stored number is returned as it is, text that is no number reads as 0, and a missing key
    // gives the default 1, just like a missing file.
    const struct {
        QVariant stored;
        int mode;
    } cases[] = {{2, 2}, {0, 0}, {"fast", 0}, {QVariant(), 1}};
    for (const auto& c : cases) {
        QSettings config("./ecPowerMode_config.ini", QSettings::IniFormat);
        // An invalid value stands for a file without the key, so the key left by the row before
        // has to be removed.
        if (c.stored.isValid())
            config.setValue("ecPowerMode", c.stored);
        else
            config.remove("ecPowerMode");
        // Writes the change to disk before the getter looks for it.
        config.sync();
        EXPECT_EQ(info.getEcPowerModeFromConfig(), c.mode) << c.stored.toString().toStdString();
    }
}

TEST_F(DeviceInfosTest, SettingsPagesOpenThroughTheShell)
{
    DeviceInfos info;
    info.openCameraPrivacySettings();
    info.openMicrophonePrivacySettings();
    info.openRotationLockSettings();
    // The arguments of the launches are joined into one list, so an extra argument or a launch out
    // of order would fail the comparison.
    QStringList addresses;
    for (const auto& call : launcher.calls())
        addresses.append(call.request.arguments);
    EXPECT_EQ(addresses, (QStringList{"ms-settings:privacy-webcam", "ms-settings:privacy-microphone",
                                      "ms-settings:display"}));
}

// The request ends in the log: no process is started and ledControlCompleted is not emitted, so
// code waiting for that signal would not be woken by it.
TEST_F(DeviceInfosTest, IndicatorLightRequestIsLoggedAndAnswersNothing)
{
    DeviceInfos info;
    QSignalSpy completed(&info, &DeviceInfos::ledControlCompleted);
    vorn::test::LogCapture log;
    info.requestLedControl(2);
    EXPECT_TRUE(log.hasLine("requestLedControl: indicator light function 2 requested, nothing to switch."));
    EXPECT_TRUE(launcher.calls().isEmpty());
    EXPECT_EQ(completed.count(), 0);
}

TEST_F(DeviceInfosTest, AccessoryCodeAsThePagesReadIt)
{
    DeviceInfos info;
    // The code is set through the base interface and read back from DeviceInfos as decimal text,
    // which shows that both sides share one value.
    vorn::core::AccessoryCodeStore& store = info;
    for (quint8 code : {1, 2, 4, 5, 0}) {
        store.setAccessoryCodeForQml(code);
        EXPECT_EQ(info.getAccessoryCodeForQml(), QString::number(code));
    }
}

TEST_F(DeviceInfosTest, WindowsVersionEndsWithTheWordSize)
{
    DeviceInfos info;
    // The word size depends on the machine that runs the test, so either ending is accepted.
    EXPECT_TRUE(info.getWindowsVersion().contains(QRegularExpression("-(64|32)$")));
}

// This machine's own sources: the memory, the operating system and the processor.
TEST(DeviceInfosOnThisMachine, MemoryOperatingSystemAndProcessorOfThisMachine)
{
    // No fixture takes part here, so no fake is registered while the instance is read.
    DeviceInfos& info = *DeviceInfos::instance();
    const QString memory = info.getMemorySize();
    if (QFile::exists("/proc/meminfo")) {
        // The first digit may not be 0, which also refuses "0GB".
        EXPECT_TRUE(memory.contains(QRegularExpression("^[1-9][0-9]*GB$"))) << qPrintable(memory);
    }
    if (QFile::exists("/etc/os-release")) {
        EXPECT_NE(info.getOperatingSystemType(), "Unknown OS");
    }
    EXPECT_FALSE(info.getProcessor().isEmpty());
}
