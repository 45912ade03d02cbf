// The flash run: the order of the flash procedure's engine steps and the
// rules by which it passes.
#include "engine/FlashRun.h"

#include "engine/FlashEngine.h"

namespace flasko {

namespace {

class Run {
public:
    Run(FlashObserver& observer, std::uint8_t endCommand)
        : m_observer(observer)
        , m_endCommand(endCommand)
    {
    }

    FlashRunResult flash()
    {
        romChecksum = 0;
        pagesRead = 0;
        bytesProgrammed = 0;
        // Read whole before the EC is asked for anything: what cannot be read
        // as measured, or is empty, would cost page 0 its firmware for nothing.
        const ImageLoad image = LoadImage();
        if (image == ImageLoad::Unreadable)
            reach(FlashStep::ImageUnreadable);
        // The engine counts pages in one byte: a larger image would wrap onto page 0.
        if (image == ImageLoad::TooLarge) {
            reach(FlashStep::ImageTooLarge);
            return m_result;
        }
        if (image != ImageLoad::Whole || firmwareSize == 0) {
            reach(FlashStep::Failed);
            return m_result;
        }
        if (PortIn(ecStatusPort) & 0x01)
            ReadEcData();
        if (!EnterFlashMode(m_result.answer)) {
            m_result.endConfirmed = EndFailedEntry(m_endCommand);
            reach(FlashStep::HandshakeFailed);
            return finish();
        }
        m_result.entered = true;
        reach(FlashStep::HandshakeOk);
        SpiReadId();
        // A chip wraps its addresses: the rest of a larger image would overwrite its start.
        // The capacity its identity states decides alone; only where it states none
        // is the chip read for a wrap. Where neither tells, the read-back of all pages decides.
        const std::uint64_t capacity = FlashCapacity();
        if (capacity != 0 ? firmwareSize > capacity : ChipWrapsBelow(firmwareSize)) {
            end();
            reach(FlashStep::ImageTooLarge);
            return finish();
        }
        if (!flashPages())
            reach(FlashStep::Failed);
        return finish();
    }

private:
    // False when the image is not wholly flashed; flash mode has ended either way.
    bool flashPages()
    {
        while (ReadFilePage()) {
            if (!flashPage())
                return false;
        }
        if (!VerifyImage()) {
            end();
            reach(FlashStep::VerifyFailed);
            return false;
        }
        end();
        m_result.imageWhole = true;
        return true;
    }

    bool flashPage()
    {
        const auto page = static_cast<std::uint8_t>(pagesRead - 1);
        reach(FlashStep::PageRead);
        SpiUnprotect();
        reach(FlashStep::Erase);
        EraseFlashPage(page, 0, 0);
        reach(FlashStep::BlankCheck);
        if (!BlankCheckPage(page, 0, 0)) {
            end();
            reach(FlashStep::BlankCheckFailed);
            return false;
        }
        reach(FlashStep::Program);
        ProgramFlashPage(page, 0, 0);
        reach(FlashStep::Verify);
        if (!VerifyPage(page, 0, 0)) {
            end();
            reach(FlashStep::VerifyFailed);
            return false;
        }
        reach(FlashStep::PageDone);
        SpiProtect();
        FixupGigaDevicePage();
        if (EcTimedOut()) {
            end();
            return false;
        }
        return true;
    }

    void end() { m_result.endConfirmed = EndFlashMode(m_endCommand); }

    FlashRunResult finish()
    {
        if (m_result.passed())
            reach(FlashStep::Verified);
        else if (!m_result.endConfirmed)
            reach(FlashStep::EndNotConfirmed);
        return m_result;
    }

    void reach(FlashStep step) { m_observer.reached(step, m_result); }

    FlashObserver& m_observer;
    std::uint8_t m_endCommand;
    FlashRunResult m_result;
};

} // namespace

FlashRunResult FlashFirmware(FlashObserver& observer, std::uint8_t endCommand)
{
    return Run(observer, endCommand).flash();
}

bool EndFailedEntry(std::uint8_t endCommand)
{
    return FlashModeAnswered() || EndFlashMode(endCommand);
}

} // namespace flasko
