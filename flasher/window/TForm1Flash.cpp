// The flash procedure and its callers: the manual flash, the unattended
// flash with "Flash_log.txt", the version display, the two checksum tools
// and the restart. Everything runs on the window's thread and repaints
// explicitly; the fixed waits sleep that thread.
#include "TForm1.h"

#include "FlaskoWindowTiming.h"

#include "engine/FlashEngine.h"
#include "flashsettings/ImageFileName.h"
#include "forms/Conversions.h"
#include "forms/MessageBoxes.h"
#include "system/MachineRestart.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <vector>

namespace flasko {

quint32 fileChecksum = 0;

namespace {

namespace waits = flasko::window::timing;

// The two 32 KB halves of the page the engine reads, allocated once per run.
class PageBuffers {
public:
    PageBuffers()
        : m_low(kHalfPageSize)
        , m_high(kHalfPageSize)
    {
        pageBufferLow = m_low.data();
        pageBufferHigh = m_high.data();
    }
    ~PageBuffers()
    {
        pageBufferLow = nullptr;
        pageBufferHigh = nullptr;
    }
    PageBuffers(const PageBuffers&) = delete;
    PageBuffers& operator=(const PageBuffers&) = delete;

private:
    std::vector<std::uint8_t> m_low;
    std::vector<std::uint8_t> m_high;
};

// The byte sum of the page in the buffers, both halves whole.
quint32 pageSum()
{
    quint32 total = 0;
    for (std::uint32_t i = 0; i < kHalfPageSize; ++i)
        total += pageBufferLow[i] + pageBufferHigh[i];
    return total;
}

// The firmware file the caller opened, closed and its image freed however the run ends.
class OpenFirmware {
public:
    explicit OpenFirmware(const QString& path) { firmwareFile = OpenImageFile(QFile::encodeName(path).toStdString()); }
    ~OpenFirmware() { CloseImage(); }
    OpenFirmware(const OpenFirmware&) = delete;
    OpenFirmware& operator=(const OpenFirmware&) = delete;
    bool opened() const { return firmwareFile >= 0; }
};

// The image that "BinName" names, "NAME.Bin" in the working folder; a
// downloaded file may carry the ending in another case. Empty when the name
// is not a plain file name or no such file is there.
QString unattendedImage(const QByteArray& binName)
{
    const QString wanted = QString::fromLocal8Bit(binName) + QStringLiteral(".Bin");
    if (!vorn::flashsettings::isPlainImageName(wanted))
        return {};
    if (QFile::exists(wanted))
        return wanted;
    for (const QString& name : QDir::current().entryList(QDir::Files)) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

bool writeFlashLog(bool passed)
{
    QFile log(QStringLiteral("Flash_log.txt"));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return log.write(passed ? "PASS\r\n" : "Fail\r\n") > 0;
}

} // namespace

bool TForm1::silentUnattended() const
{
    return autoFlash == 1 && silentRun != 0;
}

void TForm1::failureNotice(const QString& text)
{
    // Nobody sees a box in the silent unattended run, and its caller waits for the tool.
    if (silentUnattended()) {
        std::puts(text.toLocal8Bit().constData());
        std::fflush(stdout);
        qWarning().noquote() << text;
        return;
    }
    vorn::forms::messageBoxes().showMessage(text);
}

void TForm1::reportStatus(const QString& text)
{
    Lbl_status->setText(text);
    Lbl_status->repaint();
    Memo_status->appendPlainText(Lbl_status->text());
    Memo_status->repaint();
}

void TForm1::setProgress(int position)
{
    // The first position ends the marquee.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(qMin(position, 100));
}

void TForm1::setFlashButtonsEnabled(bool enabled)
{
    Btn_Flash->setEnabled(enabled);
    Btn_loadFILE->setEnabled(enabled);
}

void TForm1::setPhase(const QString& status, int position, const QString& percent)
{
    reportStatus(status);
    setProgress(position);
    if (!percent.isEmpty()) {
        Lbl_Process->setText(percent);
        Lbl_Process->repaint();
    }
    vorn::timing::sleep(waits::phaseMs);
}

bool TForm1::RunFlash()
{
    fileChecksum = 0;
    const PageBuffers buffers;
    return FlashFirmware(*this, static_cast<std::uint8_t>(flashEndCmd & 0xFF)).passed();
}

void TForm1::reached(FlashStep step, const FlashRunResult& run)
{
    switch (step) {
    case FlashStep::ImageUnreadable:
        reportStatus(QStringLiteral("Can't read Bin file!!"));
        return;
    case FlashStep::ImageTooLarge:
        reportStatus(QStringLiteral("Bin file too large!!"));
        return;
    case FlashStep::HandshakeFailed:
        reportStatus(QStringLiteral("EC ACK Fail !ACK = ") + vorn::forms::intToHex(run.answer, 2));
        return;
    case FlashStep::HandshakeOk:
        reportStatus(QStringLiteral("EC ACK OK."));
        vorn::timing::sleep(waits::phaseMs);
        reportStatus(QStringLiteral("Start flash!!"));
        vorn::timing::sleep(waits::phaseMs);
        return;
    case FlashStep::PageRead:
        repaint();
        if (pagesRead == 2) {
            repaint();
            vorn::timing::sleep(waits::secondPageMs);
            reportStatus(QStringLiteral("Continue to Flash 64K Page2...."));
            vorn::timing::sleep(waits::secondPageMs);
        }
        fileChecksum += pageSum();
        return;
    case FlashStep::Erase:
        setPhase(QStringLiteral("Start Block...."), 1, QStringLiteral("1"));
        return;
    case FlashStep::BlankCheck:
        setPhase(QStringLiteral("Check Block...."), 25, QString());
        return;
    case FlashStep::BlankCheckFailed:
        reportStatus(QStringLiteral("Block Verify Fail!!"));
        repaint();
        vorn::timing::sleep(waits::phaseMs);
        return;
    case FlashStep::Program:
        setPhase(QStringLiteral("Start Programming...."), 50, QStringLiteral("50"));
        return;
    case FlashStep::Verify:
        setPhase(QStringLiteral("Start Verify...."), 75, QStringLiteral("75"));
        repaint();
        return;
    case FlashStep::VerifyFailed:
        Memo_status->appendPlainText(QStringLiteral("Verify Fail"));
        return;
    case FlashStep::PageDone:
        setProgress(firmwareSize ? static_cast<int>(quint64(bytesProgrammed) * 100 / firmwareSize) : 0);
        return;
    case FlashStep::Verified:
        showVerified();
        return;
    case FlashStep::Failed:
        showFailed();
        return;
    case FlashStep::EndNotConfirmed:
        reportStatus(QStringLiteral("FlashEnd CMD Fail!!"));
        return;
    }
}

void TForm1::showVerified()
{
    setPhase(QStringLiteral("Verify OK!!"), 100, QStringLiteral("100"));
    if (fileChecksum == romChecksum) {
        reportStatus(QStringLiteral("CheckSum OK!!"));
        vorn::timing::sleep(waits::checksumOkMs);
        ShowFwVersion();
    } else {
        reportStatus(QStringLiteral("CheckSum Fail!!"));
        repaint();
    }
    Lbl_CheckSUM->setText(vorn::forms::intToHex(static_cast<int>(romChecksum), 6));
}

void TForm1::showFailed()
{
    Lbl_status->setText(QStringLiteral("Verify Fail!!"));
    Memo_status->appendPlainText(QStringLiteral("Verify Fail"));
    Memo_status->appendPlainText(QStringLiteral("Verify Fail!!"));
    setProgress(76);
    Lbl_Process->setText(QStringLiteral("76"));
    repaint();
    vorn::timing::sleep(waits::phaseMs);
}

void TForm1::Btn_FlashClick()
{
    vorn::forms::messageBoxes().showMessage(
        QStringLiteral("Please save the document is in use and turn off the use of the program before Flash EC!!"));
    const OpenFirmware open(Lbl_FilePath->text());
    if (!open.opened()) {
        vorn::forms::messageBoxes().showMessage(QStringLiteral("Can't read Bin file!!"));
        return;
    }
    setFlashButtonsEnabled(false);
    Memo_status->clear();
    Btn_ClsWinClick();
    if (RunFlash() && restartAfterFlash)
        RestartSystem();
    setFlashButtonsEnabled(true);
    Btn_openwinClick();
}

bool TForm1::RunAutoFlash()
{
    const QString name = QString::fromLocal8Bit(binName) + QStringLiteral(".Bin");
    const OpenFirmware open(unattendedImage(binName));
    if (!open.opened()) {
        failureNotice(QStringLiteral("Can't read Bin file!!"));
        // The silent run's callers read the log: it must not keep an earlier run's result.
        if (silentUnattended())
            writeFlashLog(false);
        return false;
    }
    Lbl_FilePath->setText(QStringLiteral("USE ") + name);
    setFlashButtonsEnabled(false);
    Memo_status->clear();
    const bool flashed = RunFlash();
    const bool result = writeFlashLog(flashed) && flashed;
    setFlashButtonsEnabled(true);
    return result;
}

void TForm1::ShowFwVersion()
{
    if ((fwVersionShow != 1 && fwVersionShow != 2) || !portDriverReady)
        return;
    if (readMethod == 0) {
        if (!ProbeAcpiPort()) {
            failureNotice(QStringLiteral("ACPI port Ack Fail!!PLS Check & OPEN!!"));
            return;
        }
        Lbl_FW_ver->setText(QString::fromLocal8Bit(
            ReadEcVersion(hexDisplay != 0, static_cast<std::uint8_t>(bramStartIndex), readBytes).c_str()));
        return;
    }
    const int count = readBytes == 0 || readBytes == 2 ? 2 : 5;
    Lbl_FW_ver->setText(QString::fromLocal8Bit(
        ReadBramVersion(static_cast<std::uint8_t>(bramStartIndex), count, hexDisplay != 0).c_str()));
}

void TForm1::Btn_get_checksun_BINClick()
{
    fileChecksum = 0;
    const PageBuffers buffers;
    const OpenFirmware open(Lbl_FilePath->text());
    // Only what was measured: a device would deliver pages for ever.
    if (!open.opened() || LoadImage() != ImageLoad::Whole) {
        vorn::forms::messageBoxes().showMessage(QStringLiteral("Not get BIN FILE!"));
        return;
    }
    pagesRead = 0;
    while (ReadFilePage()) {
        fileChecksum += pageSum();
        Lbl_BIN_check->setText(QString::number(static_cast<qint32>(fileChecksum)));
    }
}

void TForm1::Btn_get_checksun_ROMClick()
{
    romChecksum = 0;
    const int pages = romSizeKb / 64;
    OpenReadBackFile();
    // The read-back always leaves flash mode with 0xFC.
    constexpr std::uint8_t endCommand = 0xFC;
    std::uint8_t answer = 0;
    if (!EnterFlashMode(answer)) {
        EndFailedEntry(endCommand);
        vorn::forms::messageBoxes().showMessage(QStringLiteral("EC ACK Fail !"));
        CloseReadBackFile();
        return;
    }
    SpiUnprotect();
    bool read = true;
    for (int i = 0; i < pages && read; ++i)
        read = ReadBackPage(static_cast<std::uint8_t>(i), 0, 0);
    // A sum of a read that gave up would pass for the flash's.
    if (read)
        Lbl_ROM_check->setText(QString::number(static_cast<qint32>(romChecksum)));
    const bool ended = EndFlashMode(endCommand);
    const bool saved = CloseReadBackFile();
    if (!read || !ended)
        vorn::forms::messageBoxes().showMessage(QStringLiteral("Read ROM Fail!!"));
    else if (!saved)
        vorn::forms::messageBoxes().showMessage(QStringLiteral("Save LoadRom.bin Fail!!"));
}

void TForm1::RestartSystem()
{
    // "shutdown -r -t 5", through the platform: performed only where the installation allows it.
    vorn::system::machineRestart().restart(waits::restartDelaySeconds);
}

} // namespace flasko
