// The flash procedure in the window, on the simulated EC: the manual flash
// with its status texts, per-cent texts and checksums, its failures (each
// leaving flash mode), the two checksum tools and the restart.
#include "FlaskoWindowFixture.h"

#include "FlashSequence.h"

#include "engine/FlashEngine.h"
#include "forms/Conversions.h"
#include "support/FullDisk.h"
#include "system/MachineRestart.h"

#include <QFile>

#include <sys/stat.h>

namespace flasko::test {
namespace {

// Each test starts with a form created from the update's settings and an emptied recorder, so
// boxes.shown() holds only what the test itself brings up.
class FlaskoFlash : public FlaskoWindowTest {
protected:
    void SetUp() override
    {
        FlaskoWindowTest::SetUp();
        // The file has to be in place before the form is created, because the start-up reads it.
        writeSettings(updateSettings);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the form
        // without checking it again.
        ASSERT_TRUE(createForm());
        // Assigning a new recorder clears the boxes of the start-up but keeps the object's
        // address, which the base set-up has registered with the program.
        boxes = vorn::forms::RecordingMessageBoxes();
    }
    // Chooses the image as "Load *.Bin" does and presses "Flash".
    void flash(const std::vector<std::uint8_t>& image)
    {
        // The answer must be set before the click, since the handler asks the dialog during it.
        // The tests read their results straight after the second click.
        dialogs.answer = QString::fromStdString(writeImage(folder, image));
        form->Btn_loadFILE->click();
        form->Btn_Flash->click();
    }
    QString label(const QWidget* w) const { return w->property("text").toString(); }
    bool flashHolds(const std::vector<std::uint8_t>& image)
    {
        // Samples every 997th byte instead of reading all of them. 997 shares no factor with the
        // 65536-byte page, so the samples fall on different offsets in each page. For 102400 bytes
        // that is 103 samples, the last at 101694. The image must not be empty, or the last-byte
        // check below would index before its start.
        for (std::size_t i = 0; i < image.size(); i += 997) {
            if (flashByte(static_cast<std::uint32_t>(i)) != image[i])
                return false;
        }
        // The stride seldom lands on the end, so the last byte is checked on its own; a flash cut
        // short by a few bytes would otherwise pass.
        return flashByte(static_cast<std::uint32_t>(image.size() - 1)) == image.back();
    }
};

// The log lines of one page that goes through whole; a flash of two pages logs them twice.
const QStringList pageSteps = {"Start Block....", "Check Block....", "Start Programming....", "Start Verify...."};

TEST_F(FlaskoFlash, TwoPagesFlashVerifyAndAgreeWithTheFilesSum)
{
    // 102400 bytes are one full page of 65536 and 36864 bytes of a second, which leaves 28672
    // bytes of fill up to 131072.
    const std::vector<std::uint8_t> image = patternImage(100 * 1024);
    flash(image);
    EXPECT_EQ(boxes.shown(),
              QStringList({QStringLiteral("message|Flasko|Please save the document is in use and turn off the use of the "
                                          "program before Flash EC!!")}));
    // The whole log is compared, so a missing, extra or reordered step fails as well as a wrong
    // text.
    EXPECT_EQ(memoLines(), QStringList({"EC ACK OK.", "Start flash!!"}) + pageSteps
                               + QStringList({"Continue to Flash 64K Page2...."}) + pageSteps
                               + QStringList({"Verify OK!!", "CheckSum OK!!"}));
    EXPECT_TRUE(flashHolds(image));
    EXPECT_FALSE(model.flashMode().active);
    EXPECT_EQ(fileChecksum, romChecksum);
    EXPECT_EQ(label(form->Lbl_CheckSUM), vorn::forms::intToHex(static_cast<int>(romChecksum), 6));
    EXPECT_EQ(label(form->Lbl_Process), QStringLiteral("100"));
    EXPECT_EQ(form->ProgressBar1->value(), 100);
    EXPECT_TRUE(form->Btn_Flash->isEnabled());
    EXPECT_TRUE(form->Btn_loadFILE->isEnabled());

    // The file's byte sum counts the fill of its last page as the flash does.
    form->Btn_get_checksun_BIN->click();
    // This label shows the sum as a signed decimal number, whereas Lbl_CheckSUM above shows it in
    // hex; hence the cast before the comparison.
    EXPECT_EQ(label(form->Lbl_BIN_check), QString::number(static_cast<qint32>(romChecksum)));
}

TEST_F(FlaskoFlash, AnEmptyImageFailsBeforeFlashMode)
{
    // Drops what the start-up has recorded, so that the empty port trace at the end speaks of the
    // flash alone.
    clearObservations();
    flash({});
    EXPECT_EQ(memoLines(), QStringList({"Verify Fail", "Verify Fail!!"}));
    EXPECT_EQ(label(form->Lbl_status), QStringLiteral("Verify Fail!!"));
    // The per-cent text ends on 76 here and after the failed blank check below, not on the 100 of
    // a good flash.
    EXPECT_EQ(label(form->Lbl_Process), QStringLiteral("76"));
    EXPECT_TRUE(portTrace().empty());
}

TEST_F(FlaskoFlash, TheFilesSumTakesOnlyARegularFileAndReturns)
{
    const std::string pipe = folder + "/nobody-writes.bin";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Reading /dev/zero or /dev/urandom to the end would never finish, and opening a pipe that
    // nobody writes to blocks. A handler that did not refuse them would hang the test rather than
    // fail it.
    for (const std::string& path : {std::string("/dev/null"), std::string("/dev/zero"), std::string("/dev/urandom"), pipe}) {
        SCOPED_TRACE(path);
        dialogs.answer = QString::fromStdString(path);
        form->Btn_loadFILE->click();
        // A marker text: if the handler wrote any sum, even 0 for /dev/null, it would be replaced.
        form->Lbl_BIN_check->setText(QStringLiteral("before"));
        form->Btn_get_checksun_BIN->click();
        // With no box shown the index is -1, for which value() gives an empty string. The
        // expectation then fails and the loop goes on, where last() must not be called on an empty
        // list.
        EXPECT_EQ(boxes.shown().value(boxes.shown().size() - 1), QStringLiteral("message|Flasko|Not get BIN FILE!"));
        EXPECT_EQ(label(form->Lbl_BIN_check), QStringLiteral("before"));
    }
}

TEST_F(FlaskoFlash, AFailedBlankCheckStopsAtTheFirstPageAndLeavesFlashMode)
{
    // A programmed byte in the first page together with ignored erases leaves that page not blank,
    // so the check after the erase must fail.
    run("flash-byte 16 0x00");
    run("spi-erase-ignored on");
    // Three pages, so that stopping at the first one can be told from running on.
    flash(patternImage(3 * 65536));
    EXPECT_EQ(memoLines(), QStringList({"EC ACK OK.", "Start flash!!", "Start Block....", "Check Block....",
                                        "Block Verify Fail!!", "Verify Fail", "Verify Fail!!"}));
    EXPECT_EQ(label(form->Lbl_Process), QStringLiteral("76"));
    EXPECT_FALSE(model.flashMode().active);
    EXPECT_EQ(flashByte(65536), 0xFF) << "the second page is not touched";
}

TEST_F(FlaskoFlash, ARunThatIsNotWholeOrDoesNotEndFlashModeFails)
{
    struct Case {
        const char* knobs;
        std::size_t size;
        QStringList tail; // the status log after "EC ACK OK.", "Start flash!!"
    };
    const QStringList failed = {"Verify Fail", "Verify Fail!!"};
    // The first case programs and verifies its page but cannot leave flash mode, the second fails
    // in the verify step, and the third offers 131072 bytes to a chip set to 65536 and stops
    // before any page step.
    const Case cases[] = {
        {"end-stuck on", 4096, pageSteps + QStringList({"FlashEnd CMD Fail!!"})},
        {"spi-protect-busy on", 4096, pageSteps + failed},
        {"spi-size 65536;spi-id 0xEF 0x40 0x10 0", 2 * 65536, {"Bin file too large!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knobs);
        // One form and one simulated EC serve every case, so the knobs of the case before must not
        // carry over. As the whole log is compared, each flash must also start with an empty one.
        run("reset");
        for (const QString& knob : QString::fromLatin1(c.knobs).split(QLatin1Char(';')))
            run(knob.toStdString());
        vorn::system::RecordingMachineRestart restart;
        vorn::system::setMachineRestart(&restart);
        // The restart is asked for, so the empty request list below shows that the failure held it
        // back.
        form->restartAfterFlash = 1;
        flash(patternImage(c.size));
        // The recorder is local to this pass of the loop; it is unregistered before it goes out of
        // scope, or the program would keep a dangling pointer.
        vorn::system::setMachineRestart(nullptr);
        EXPECT_EQ(memoLines(), QStringList({"EC ACK OK.", "Start flash!!"}) + c.tail);
        EXPECT_EQ(label(form->Lbl_status), c.tail.last());
        EXPECT_TRUE(restart.requests().isEmpty());
    }
}

TEST_F(FlaskoFlash, AnImageBeyondTheAddressSpaceIsRefusedBeforeTheHandshake)
{
    // 4 GiB and one page, sparse: cut to 32 bits its size would read as one page.
    dialogs.answer = QString::fromStdString(writeImage(folder, patternImage(4096)));
    // The shift is done on a 64-bit value, since shifting a 32-bit int by 32 is undefined.
    ASSERT_TRUE(QFile::resize(dialogs.answer, (qint64{1} << 32) + 4096));
    form->Btn_loadFILE->click();
    form->Btn_Flash->click();
    EXPECT_EQ(memoLines(), QStringList({"Bin file too large!!"}));
    // No SPI access, and no "EC ACK OK." in the log above: the size is checked before the EC is
    // addressed.
    EXPECT_TRUE(spiLog().empty());
    EXPECT_FALSE(model.flashMode().active);
}

TEST_F(FlaskoFlash, ARefusedHandshakeNamesTheAnswer)
{
    run("ack 0x5A");
    flash(patternImage(4096));
    EXPECT_EQ(memoLines(), QStringList({"EC ACK Fail !ACK = 5A"}));
    // The button is usable again after the refusal, so the user can try once more.
    EXPECT_TRUE(form->Btn_Flash->isEnabled());
}

TEST_F(FlaskoFlash, AMissingFileIsReportedAndNothingStarts)
{
    // No file has been chosen in this test, so "Flash" is pressed without an image.
    form->Btn_Flash->click();
    EXPECT_EQ(boxes.shown().last(), QStringLiteral("message|Flasko|Can't read Bin file!!"));
    EXPECT_TRUE(memoLines().isEmpty());
}

TEST_F(FlaskoFlash, TheRestartFollowsAGoodFlashWhenTheSettingAsksForIt)
{
    vorn::system::RecordingMachineRestart restart;
    vorn::system::setMachineRestart(&restart);
    form->restartAfterFlash = 1;
    flash(patternImage(4096));
    vorn::system::setMachineRestart(nullptr);
    // Exactly one request, with the value 5.
    EXPECT_EQ(restart.requests(), QList<int>({5}));
}

TEST_F(FlaskoFlash, TheReadBackCoversWholePagesAndEndsFlashModeWithFC)
{
    const std::vector<std::uint8_t> image = patternImage(100 * 1024);
    flash(image);
    // Kept before the reads, so the last comparison does not depend on what a read-back leaves in
    // romChecksum.
    const quint32 flashed = romChecksum;
    // Sizes in KB round down to whole 64 KB pages: 128 gives two pages, 100 gives one, and 32
    // gives none and so an empty file.
    for (const auto& [size, bytes] : {std::pair{128, 131072}, {100, 65536}, {32, 0}}) {
        romSizeKb = size;
        form->Btn_get_checksun_ROM->click();
        EXPECT_EQ(QFile(install.filePath(QStringLiteral("LoadRom.bin"))).size(), bytes) << size;
        EXPECT_FALSE(model.flashMode().active) << size;
    }
    // The last pass read no page, so its sum is 0.
    EXPECT_EQ(label(form->Lbl_ROM_check), QStringLiteral("0"));
    romSizeKb = 128;
    form->Btn_get_checksun_ROM->click();
    EXPECT_EQ(label(form->Lbl_ROM_check), QString::number(static_cast<qint32>(flashed)));
}

TEST_F(FlaskoFlash, AReadBackThatIsNotWholeSaysSoAndShowsNoSum)
{
    flash(patternImage(4096));
    form->Lbl_ROM_check->setText(QStringLiteral("before"));
    {
        // A chip that stays busy: the read gives up, and its sum is no sum of the flash.
        run("spi-busy-stuck on");
        form->Btn_get_checksun_ROM->click();
        // Taken back before the next block, whose read must be whole for the disk to be the only
        // failure.
        run("spi-busy-stuck off");
        EXPECT_EQ(boxes.shown().last(), QStringLiteral("message|Flasko|Read ROM Fail!!"));
        EXPECT_EQ(label(form->Lbl_ROM_check), QStringLiteral("before"));
        EXPECT_FALSE(model.flashMode().active);
    }
    {
        // The EC's bytes are all read, but the disk takes none of them.
        const vorn::test::FullDisk full;
        form->Btn_get_checksun_ROM->click();
        EXPECT_EQ(boxes.shown().last(), QStringLiteral("message|Flasko|Save LoadRom.bin Fail!!"));
    }
    // The sum is shown although the file could not be saved, unlike the broken read above, which
    // left "before" in place.
    EXPECT_EQ(label(form->Lbl_ROM_check), QString::number(static_cast<qint32>(romChecksum)));
    EXPECT_FALSE(model.flashMode().active);
}

} // namespace
} // namespace flasko::test
