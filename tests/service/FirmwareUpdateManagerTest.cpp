// The firmware-update relays: the EC image handed to Flasko with the EC left
// to it, and the MCU's boot-loader handshake around the serial flasher.
#include "FirmwareUpdateFixture.h"
#include "FlaskoDouble.h"
#include "SerialFlasherDouble.h"

#include "service/EcDirverReader.h"
#include "service/FirmwareUpdateManager.h"

#include "support/FullDisk.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace vorn::service::test;
using vornDeviceInfos::EcDirverReader;
using vornDeviceInfos::FirmwareUpdateManager;

namespace {

const QString kIni = QStringLiteral("function/EC/uiset.ini");
// Each value differs from its counterpart in kUnattendedSettings, so a key that the service failed
// to rewrite shows up in the comparison. The last line has no line break here, but has one after
// the rewrite.
const QByteArray kFlaskoSettings = "[Info]\r\nACPI PORT=0x62\r\nFW VERSION SHOW=1\r\nHEX DISPLAY=1\r\n"
                                   "Read Method=1\r\nIO=0\r\nBRAM BANK=1\r\nRead BYTES=2\r\n"
                                   "BRAM Start index=0x10\r\nFlashEnd CMD=0xFE\r\nAutoFlash=0\r\n"
                                   "Warring Show=1\r\nSilentRun=0\r\nBinName=OLD\r\nShutdown=0\r\nEND";
// BinName is the image's name without its extension: "EC_V1.2.Bin" becomes "EC_V1.2".
const QByteArray kUnattendedSettings = "[Info]\r\nACPI PORT=0x68\r\nFW VERSION SHOW=0\r\nHEX DISPLAY=0\r\n"
                                       "Read Method=0\r\nIO=1\r\nBRAM BANK=0\r\nRead BYTES=3\r\n"
                                       "BRAM Start index=0x7\r\nFlashEnd CMD=0xFC\r\nAutoFlash=1\r\n"
                                       "Warring Show=0\r\nSilentRun=1\r\nBinName=EC_V1.2\r\nShutdown=1\r\n"
                                       "END\r\n";

// The other bits of the register, which the handshake must leave as they were.
constexpr std::uint8_t kOtherBits = 0x41;
// Starting from 0x41: 0x20 is set (0x61), then 0x08 (0x69), then 0x10 is raised (0x79) and dropped
// again (0x69). 0x20 and 0x08 stay set while the flasher runs.
const std::vector<std::uint8_t> kEntryWrites{0x61, 0x69, 0x79, 0x69};
// Starting from 0x69: 0x08 is cleared (0x61), 0x10 is raised (0x71) and dropped (0x61), and
// clearing 0x20 last gives 0x41 again. The pulse on 0x10 is the same as on entry; what differs is
// 0x08, set there and clear here.
const std::vector<std::uint8_t> kExitWrites{0x61, 0x71, 0x61, 0x41};

// The first list is taken by value, so the shared constants stay unchanged.
std::vector<std::uint8_t> joined(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class FirmwareUpdates : public FirmwareUpdateFixture {
protected:
    void SetUp() override
    {
        FirmwareUpdateFixture::SetUp();
        installation.writeFile(kIni, kFlaskoSettings);
    }
    // Not part of SetUp, because some tests need an EC without an accessory. The observations are
    // cleared last, so that the recorded writes and port accesses start with the code under test.
    void attachWithUpdateControl()
    {
        run("attach 4 1 0 5 2");
        run("set 0x06C1 0x41");
        clearObservations();
    }

    // Both are process-wide singletons whose state outlasts a test; the fixture's SetUp resets the
    // reader's pauses.
    FirmwareUpdateManager& manager = *FirmwareUpdateManager::instance();
    EcDirverReader& reader = *EcDirverReader::instance();
};

} // namespace

TEST_F(FirmwareUpdates, EcUpdateRefusesImageNamesThatAreNoPlainFileName)
{
    FlaskoDouble flasko(*this, QStringLiteral("EC_V1.2.Bin"));
    // The name serves both as a file name and as the BinName value in uiset.ini. Separators, dots
    // and "C:x" could lead to another folder, and a line break would start a setting of its own,
    // here a second Shutdown line.
    for (const QString name : {"", ".", "..", "a/b", "a\\b", "C:x", "../EC.bin", "EC\r\nShutdown=0.bin",
                               "EC=1.bin"}) {
        EXPECT_EQ(manager.requestEcUpdate(name), 1) << name.toStdString();
        EXPECT_EQ(installation.readFile(kIni), kFlaskoSettings) << name.toStdString();
    }
    EXPECT_TRUE(flasko.runs().isEmpty());
    // The refusal comes before any EC access, not just before the flashing.
    EXPECT_TRUE(portTrace().empty());
}

TEST_F(FirmwareUpdates, EcUpdateRunsFlaskoUnattendedWithTheEcLeftToIt)
{
    download(QStringLiteral("EC_V1.2.Bin"));
    FlaskoDouble flasko(*this, QStringLiteral("EC_V1.2.Bin"));

    EXPECT_EQ(manager.requestEcUpdate(QStringLiteral("EC_V1.2.Bin")), 0);

    ASSERT_EQ(flasko.runs().size(), 1);
    const FlaskoRun ran = flasko.runs().first();
    EXPECT_EQ(ran.settings, kUnattendedSettings);
    EXPECT_TRUE(ran.imagePresent);
    // Seen during the launch; that the gate is open again is checked further down, once Flasko has
    // ended.
    EXPECT_TRUE(ran.ecGateClosed);
    // A second, independent record: runs() holds what the launch request said, processRuns() what
    // the started process saw itself.
    ASSERT_EQ(flasko.processRuns().size(), 1);
    EXPECT_EQ(flasko.processRuns().first().workingDirectory, installation.filePath("function/EC"));
    EXPECT_TRUE(flasko.processRuns().first().arguments.isEmpty());
    // The image is moved out of the downloads, not just copied.
    EXPECT_FALSE(downloaded(QStringLiteral("EC_V1.2.Bin")));
    // Flasko has ended: the service is back on the EC.
    EXPECT_FALSE(reader.ecUpdatePaused);
    // A real read shows that the EC answers the service again, which the flag alone would not
    // prove.
    run("attach 4");
    EXPECT_EQ(reader.readAccessoryCode(), "4");
    EXPECT_TRUE(log.inOrder({"modifyEcIniFile Enter |", "File copied successfully to: \"./function/EC/EC_V1.2.Bin\"",
                             "ecUpdate Enter |", "ecUpdate Leave |"}));
}

// The image replaces the one before whole, or not at all, and only inside
// the installation: not through a folder link that leads out of it, and a
// copy that breaks off (a full disk) keeps the image before.
TEST_F(FirmwareUpdates, EcImageCopyWritesOnlyAWholeImageInsideTheInstallation)
{
    const QString image = QStringLiteral("EC_V1.2.Bin");
    {
        QTemporaryDir outside;
        ASSERT_TRUE(QDir(installation.filePath("function/EC")).removeRecursively());
        // The folder is now a link to a directory outside the installation, so a plain copy by
        // path would land there.
        ASSERT_TRUE(QFile::link(outside.path(), installation.filePath("function/EC")));
        download(image);
        EXPECT_EQ(manager.copyEcUpdateFile(image), 1);
        EXPECT_TRUE(QDir(outside.path()).isEmpty());
        // This removes the link itself, not the directory it points to, and makes room for a real
        // folder.
        ASSERT_TRUE(QFile::remove(installation.filePath("function/EC")));
    }
    installation.writeFile("function/EC/" + image, "the image before");
    download(image, "the new image");
    {
        // Both images are in place before the disk is full, and the disk is usable again at the
        // end of the block, before the files are read back.
        const vorn::test::FullDisk full;
        EXPECT_EQ(manager.copyEcUpdateFile(image), 1);
    }
    EXPECT_EQ(installation.readFile("function/EC/" + image), "the image before");
    // Hidden files are listed too, so that a partial or temporary copy left behind would be found.
    EXPECT_EQ(QDir(installation.filePath("function/EC")).entryList(QDir::Files | QDir::Hidden), QStringList{image});
}

TEST_F(FirmwareUpdates, EcUpdateWithoutTheDownloadFailsBeforeFlasko)
{
    // Flasko is ready to run here, so the missing download is the only thing that can stop the
    // update.
    FlaskoDouble flasko(*this, QStringLiteral("EC_V1.2.Bin"));
    EXPECT_EQ(manager.requestEcUpdate(QStringLiteral("EC_V1.2.Bin")), 1);
    EXPECT_TRUE(flasko.runs().isEmpty());
    EXPECT_FALSE(reader.ecUpdatePaused);
}

TEST_F(FirmwareUpdates, EcUpdateWhoseFlaskoCannotStartFails)
{
    // No Flasko in its folder: nothing flashes the image.
    download(QStringLiteral("EC_V1.2.Bin"));
    // The image is there but the program is not, so the failure comes at the start of Flasko. The
    // pause must be lifted on this path too, or the service would stay off the EC.
    EXPECT_EQ(manager.requestEcUpdate(QStringLiteral("EC_V1.2.Bin")), 1);
    EXPECT_FALSE(reader.ecUpdatePaused);
    EXPECT_TRUE(log.hasLine("ecUpdate Leave |"));
}

TEST_F(FirmwareUpdates, McuUpdateSwitchesTheBootLoaderAroundTheFlasher)
{
    attachWithUpdateControl();
    download(QStringLiteral("dock.bin"));
    SerialFlasherDouble flasher(*this, 0);

    EXPECT_EQ(manager.copyMcuUpdateFile(QStringLiteral("dock.bin")), 0);

    // The complete sequence in order: one entry, the flasher, one exit, and no further write.
    EXPECT_EQ(updateControlWrites(), joined(kEntryWrites, kExitWrites));
    EXPECT_EQ(registerValue(0x06C1), kOtherBits);
    // 0x69 is the last value of the entry sequence, so the flasher ran after the entry had
    // finished and before the exit began.
    EXPECT_EQ(flasher.updateControlAtRuns(), std::vector<std::uint8_t>{0x69});
    ASSERT_EQ(flasher.runs().size(), 1);
    // The accessory's line as the system names it, "\\.\COM1", is this platform's first serial line.
    EXPECT_EQ(flasher.runs().first().arguments, QStringList({"-w", "dock.bin", "-v", "-g", "0x0", "/dev/ttyS0"}));
    EXPECT_EQ(flasher.runs().first().workingDirectory, installation.filePath("function/MCU"));
    EXPECT_TRUE(QFileInfo::exists(installation.filePath("function/MCU/dock.bin")));
    EXPECT_FALSE(downloaded(QStringLiteral("dock.bin")));
}

TEST_F(FirmwareUpdates, FlasherErrorOutputIsRetriedUpToThreeRuns)
{
    struct Case {
        int failingRuns;
        int result;
        int runs;
    };
    // Failing runs, result, total runs: two failures still give 0 at the third run, while three
    // give -1 and there is no fourth run.
    for (const Case c : {Case{0, 0, 1}, Case{1, 0, 2}, Case{2, 0, 3}, Case{3, -1, 3}}) {
        // Attaching again clears the recorded writes, so each case expects exactly one entry and
        // one exit: the retries happen inside a single handshake.
        attachWithUpdateControl();
        SerialFlasherDouble flasher(*this, c.failingRuns);
        // The space in the name would split the path if the arguments were joined and parsed
        // again.
        const QString image = installation.filePath("images/zuno image.bin");
        installation.writeFile("images/zuno image.bin", "image");

        EXPECT_EQ(manager.updateMcuFromFile(image), c.result) << c.failingRuns;
        ASSERT_EQ(flasher.runs().size(), c.runs) << c.failingRuns;
        for (const vorn::test::StubRun& ran : flasher.runs()) {
            // The image path is one argument, however it is spelt; the flasher is the service's own.
            EXPECT_EQ(ran.arguments.value(1), image);
            EXPECT_EQ(ran.workingDirectory, installation.filePath("function/MCU"));
        }
        // Whatever the outcome, the MCU is back in its firmware.
        EXPECT_EQ(updateControlWrites(), joined(kEntryWrites, kExitWrites)) << c.failingRuns;
    }
    // Read after the case in which all three runs failed: the MCU still answers with its version.
    EXPECT_EQ(reader.readMcuVersion(), "1.05");
}

TEST_F(FirmwareUpdates, McuImageMustBeARegularFile)
{
    attachWithUpdateControl();
    SerialFlasherDouble flasher(*this, 0);
    QDir().mkpath(installation.filePath("images/folder.bin"));
    // The result 1 means that the image was refused before any port access; -1 stands for a failed
    // handshake or failed flashing.
    for (const QString& path : {installation.filePath("images/missing.bin"), installation.filePath("images/folder.bin")})
        EXPECT_EQ(manager.updateMcuFromFile(path), 1) << path.toStdString();
    EXPECT_TRUE(flasher.runs().isEmpty());
    EXPECT_TRUE(portTrace().empty());
}

TEST_F(FirmwareUpdates, McuUpdateWithoutLinkedAccessoryLeavesTheEcAlone)
{
    SerialFlasherDouble flasher(*this, 0);
    installation.writeFile("images/dock.bin", "image");
    // The image exists, so this is -1 from the handshake and not the 1 of a refused file.
    EXPECT_EQ(manager.updateMcuFromFile(installation.filePath("images/dock.bin")), -1);
    EXPECT_TRUE(flasher.runs().isEmpty());
    EXPECT_TRUE(updateControlWrites().empty());
    EXPECT_TRUE(log.hasLine("MCU and base handshake failed!"));
}

TEST_F(FirmwareUpdates, UpdateModeEntryAndExitKeepTheOtherBits)
{
    attachWithUpdateControl();
    EXPECT_EQ(manager.enterMcuUpdateMode(), 0);
    EXPECT_EQ(updateControlWrites(), kEntryWrites);
    // The pause outlasts the call: it stays in force until the mode is left.
    EXPECT_TRUE(reader.mcuUpdatePaused);

    // Drops the entry writes, so that the exit sequence is compared alone.
    clearObservations();
    EXPECT_EQ(manager.leaveMcuUpdateMode(), 0);
    EXPECT_EQ(updateControlWrites(), kExitWrites);
    EXPECT_EQ(registerValue(0x06C1), kOtherBits);
    EXPECT_FALSE(reader.mcuUpdatePaused);
}

TEST_F(FirmwareUpdates, UpdateModeIsNotEnteredWhenTheEcCannotBeRead)
{
    // No accessory: no register is touched; a failed read of the register: nothing is written.
    EXPECT_EQ(manager.enterMcuUpdateMode(), -1);
    EXPECT_TRUE(log.hasLine("hand shake status is failed!"));
    attachWithUpdateControl();
    // One read goes unanswered. Without the register's present value the other bits are unknown,
    // so nothing may be written, and the pause must not stay on.
    run("no-answer 0x06C1 1");
    EXPECT_EQ(manager.enterMcuUpdateMode(), -1);
    EXPECT_TRUE(updateControlWrites().empty());
    EXPECT_FALSE(reader.mcuUpdatePaused);
}
