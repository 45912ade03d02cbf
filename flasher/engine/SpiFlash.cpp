// The follow-mode bridge to the SPI flash and the flash commands built on it.
#include "engine/FlashEngine.h"
#include "engine/FlaskoTiming.h"
#include "engine/WaitLimit.h"

#include "timing/Timing.h"

namespace flasko {

std::uint8_t flashId[4] = {0, 0, 0, 0};
bool legacySstId = false;
bool legacyOtherId = false;

namespace {

constexpr std::uint8_t kBusy = 0x01;
constexpr std::uint8_t kWriteEnableLatch = 0x02;
constexpr std::uint8_t kMakerSst = 0xBF;

// Status reads until (status & mask) == wanted; gives up after the poll limit.
void pollStatusUntil(std::uint8_t mask, std::uint8_t wanted)
{
    const WaitLimit limit(timing::spiPollLimitMs);
    while (!EcTimedOut() && (SpiReadByte() & mask) != wanted) {
        if (limit.passed()) {
            markTimedOut();
            return;
        }
    }
}

void enableStatusWriteForSst()
{
    if (flashId[0] == kMakerSst) {
        SpiSelect();
        SpiCommand(0x50);
    }
}

void writeStatus(std::uint8_t value)
{
    if (EcTimedOut())
        return;
    SpiWaitReady();
    SpiSelect();
    SpiCommand(0x06);
    SpiSelect();
    SpiCommand(0x05);
    pollStatusUntil(kWriteEnableLatch, kWriteEnableLatch);
    enableStatusWriteForSst();
    SpiSelect();
    SpiCommand(0x01);
    SpiWriteByte(value);
    SpiWaitReady();
}

void readIdBytes()
{
    for (std::uint8_t& byte : flashId)
        byte = SpiReadByte();
}

} // namespace

// The follow-mode bytes: none go out once a wait has given up.
void SpiSelect()
{
    if (!EcTimedOut())
        WriteEcCommand(0x01);
}

void SpiDeselect()
{
    if (!EcTimedOut())
        WriteEcCommand(0x05);
}

void SpiCommand(std::uint8_t opcode)
{
    if (!EcTimedOut() && WriteEcCommand(0x02))
        WriteEcCommand(opcode);
}

void SpiWriteByte(std::uint8_t value)
{
    if (!EcTimedOut() && WriteEcCommand(0x03))
        WriteEcCommand(value);
}

std::uint8_t SpiReadByte()
{
    if (EcTimedOut() || !WriteEcCommand(0x04))
        return 0xFF;
    return ReadEcData();
}

void SpiWaitReady()
{
    if (EcTimedOut())
        return;
    SpiSelect();
    SpiCommand(0x05);
    pollStatusUntil(kBusy, 0);
    SpiDeselect();
}

void SpiWriteEnable()
{
    if (EcTimedOut())
        return;
    SpiWaitReady();
    SpiSelect();
    SpiCommand(0x06);
    enableStatusWriteForSst();
    SpiSelect();
    SpiCommand(0x05);
    pollStatusUntil(kWriteEnableLatch | kBusy, kWriteEnableLatch);
    SpiDeselect();
}

void SpiWriteDisable()
{
    if (EcTimedOut())
        return;
    SpiWaitReady();
    SpiSelect();
    SpiCommand(0x04);
    SpiSelect();
    SpiCommand(0x05);
    pollStatusUntil(kWriteEnableLatch, 0);
    SpiDeselect();
}

void SpiUnprotect()
{
    writeStatus(0x00);
}

void SpiProtect()
{
    writeStatus(0x0C);
}

void SpiReadId()
{
    if (EcTimedOut())
        return;
    flashId[0] = 0;
    SpiWaitReady();
    SpiSelect();
    SpiCommand(0x9F);
    readIdBytes();
    if (flashId[0] == 0x00)
        SpiReadIdLegacy();
    SpiDeselect();
}

void SpiReadIdLegacy()
{
    if (EcTimedOut())
        return;
    SpiWaitReady();
    SpiSelect();
    SpiCommand(0xAB);
    for (int i = 0; i < 3; ++i)
        SpiWriteByte(0x00);
    readIdBytes();
    legacySstId = flashId[0] == kMakerSst;
    legacyOtherId = !legacySstId;
    SpiDeselect();
}

void FixupGigaDevicePage()
{
    if (flashId[0] != 0xC8 || flashId[2] != 0x14 || EcTimedOut())
        return;
    SpiWriteEnable();
    for (int i = 0; i < 2; ++i) {
        SpiWaitReady();
        SpiSelect();
        SpiCommand(0x01);
        SpiWriteByte(0x00);
        SpiWriteByte(0x02);
        vorn::timing::sleep(timing::gigaDevicePauseMs);
    }
    SpiWaitReady();
    SpiSelect();
    SpiCommand(0x50);
    vorn::timing::sleep(timing::gigaDevicePauseMs);
    SpiWriteDisable();
    SpiWaitReady();
    vorn::timing::sleep(timing::gigaDevicePauseMs);
    SpiDeselect();
}

} // namespace flasko
