// The follow-mode bridge to the SPI flash and the flash commands built on it.
#include "engine/FlashEngine.h"
#include "engine/FlaskoTiming.h"
#include "engine/SpiSession.h"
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
// Sent as the owed payload of a prefix: as a data byte it programs nothing.
constexpr std::uint8_t kFiller = 0xFF;

// The identity came from the JEDEC read, whose third byte codes the capacity.
bool jedecIdentity = false;
// A prefix went out whose payload could not follow it: the EC, should it
// take the prefix late, takes the next byte as that payload.
bool payloadOwed = false;

// A follow-mode byte on the command port after the IBF wait; false when the
// buffer stayed full and the byte was not written.
bool putFollowByte(std::uint8_t value)
{
    if (!WaitInputEmpty())
        return false;
    PortOut(ecCommandPort, value);
    return true;
}

// A prefix and its payload: once the prefix is out, the payload follows it
// even when the prefix's wait gave up, as an EC that takes the prefix late
// would take whatever came next, the end command included, as the payload.
void sendPrefixed(std::uint8_t prefix, std::uint8_t payload)
{
    if (EcTimedOut() || !putFollowByte(prefix))
        return;
    WaitInputEmpty();
    payloadOwed = !putFollowByte(payload);
    if (!payloadOwed)
        WaitInputEmpty();
}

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
    sendPrefixed(0x02, opcode);
}

void SpiWriteByte(std::uint8_t value)
{
    sendPrefixed(0x03, value);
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
    // Nothing of a chip identified before, in this run or an earlier one, stays.
    for (std::uint8_t& byte : flashId)
        byte = 0;
    legacySstId = legacyOtherId = jedecIdentity = false;
    if (EcTimedOut())
        return;
    SpiWaitReady();
    SpiSelect();
    SpiCommand(0x9F);
    readIdBytes();
    jedecIdentity = flashId[0] != 0x00;
    if (!jedecIdentity)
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

void startSpiSession()
{
    payloadOwed = false;
}

std::uint64_t FlashCapacity()
{
    // Maker 0xFF is no maker: nothing answered the read. Below 0x10 a third
    // byte is a part code (0x01 on some makers), and from 0x40 its power no
    // longer fits a count of bytes: neither tells a size.
    const std::uint8_t code = flashId[2];
    const bool known = jedecIdentity && flashId[0] != 0xFF && code >= 0x10 && code < 0x40;
    return known ? std::uint64_t{1} << code : 0;
}

bool EndFlashMode(std::uint8_t endCommand)
{
    if (payloadOwed) {
        if (!putFollowByte(kFiller))
            return false;
        payloadOwed = false;
    }
    return WriteEcCommand(endCommand);
}

} // namespace flasko
