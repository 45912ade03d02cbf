/*
 * Simulates a serial flash chip byte by byte. select opens a transaction, opcode and shiftOut
 * collect what is sent, and shiftIn answers reads at once. Commands that change the chip wait for
 * the end of the transaction, by deselect or a new select; execute then applies or refuses them,
 * and the transaction goes into the trace. Contents are stored inverted, so zeroed memory reads as
 * erased 0xFF. Programming, erasing and status writes start a countdown of busy polls, which
 * status reads run down.
 */
#include "ec/SpiFlashChip.h"

#include <algorithm>
#include <cstring>

namespace vorn::ecsim {

namespace {

constexpr std::uint8_t kBusy = 0x01;
constexpr std::uint8_t kWriteEnableLatch = 0x02;
constexpr std::uint8_t kProtectMask = 0x3C;
constexpr std::uint32_t kDefaultSize = 1u << 20;

bool takesAddress(std::uint8_t opcode)
{
    switch (opcode) {
    case 0x02: case 0x0B: case 0xAB: case 0xD7: case 0x52: case 0xD8:
        return true;
    default:
        return false;
    }
}

bool isAai(std::uint8_t opcode)
{
    return opcode == 0xAF || opcode == 0xAD;
}

} // namespace

SpiFlashChip::SpiFlashChip(SpiFlashState& state, const EcKnobs& knobs, EcObservation& observation)
    : m_state(state)
    , m_knobs(knobs)
    , m_observation(observation)
{
}

// Bytes from touchedEnd on are still zero, so clearing up to it erases everything; the mark may be
// lowered only afterwards.
void SpiFlashChip::reset()
{
    std::memset(m_state.inverted.data(), 0, m_state.touchedEnd);
    m_state.touchedEnd = 0;
    m_state.size = kDefaultSize;
    m_state.jedecId = {0xEF, 0x40, 0x14, 0x00};
    m_state.legacyId = {0xEF, 0x13, 0xEF, 0x13};
    m_state.protectBits = 0;
    m_state.status2 = 0;
    powerCycle();
}

// Drops the latches, the busy countdown, the auto-increment sequence and an open transaction,
// which is neither executed nor traced. Contents, size, IDs and protect bits stay.
void SpiFlashChip::powerCycle()
{
    m_state.writeEnabled = m_state.statusWriteEnabled = false;
    m_state.busyPollsLeft = 0;
    m_state.selected = m_state.hasOpcode = false;
    m_state.opcode = 0;
    m_state.bytesOut = m_state.bytesIn = m_state.address = m_state.dataCount = 0;
    m_state.aaiOpcode = 0;
    m_state.aaiAddress = 0;
}

// Takes powers of two up to kMaxSize: 0x100000 & 0x0FFFFF is 0, but 0x180000 & 0x17FFFF is
// 0x100000 and is refused. A size that is taken also erases the contents, even if it is the same
// as before.
bool SpiFlashChip::setSize(std::uint32_t size)
{
    if (size == 0 || size > SpiFlashState::kMaxSize || (size & (size - 1)) != 0)
        return false;
    m_state.size = size;
    std::memset(m_state.inverted.data(), 0, m_state.touchedEnd);
    m_state.touchedEnd = 0;
    return true;
}

std::uint8_t SpiFlashChip::byteAt(std::uint32_t address) const
{
    return static_cast<std::uint8_t>(~m_state.inverted[wrap(address)]);
}

void SpiFlashChip::setByteAt(std::uint32_t address, std::uint8_t value)
{
    const std::uint32_t at = wrap(address);
    m_state.inverted[at] = static_cast<std::uint8_t>(~value);
    m_state.touchedEnd = std::max(m_state.touchedEnd, at + 1);
}

std::uint8_t SpiFlashChip::status() const
{
    const FlashKnobs& knobs = m_knobs.flash;
    bool latch = m_state.writeEnabled;
    // A negative knob leaves the latch as it is; 0 and 1 force the bit that is reported.
    if (knobs.writeEnableStuck >= 0)
        latch = knobs.writeEnableStuck == 1;
    std::uint8_t status = m_state.protectBits;
    if (m_state.busyPollsLeft > 0 || knobs.busyStuck || (knobs.busyWhileProtected && m_state.protectBits != 0))
        status |= kBusy;
    if (latch)
        status |= kWriteEnableLatch;
    return status;
}

void SpiFlashChip::select()
{
    // Selecting again without a deselect still completes the open transaction.
    if (m_state.selected)
        endTransaction();
    m_state.selected = true;
    m_state.hasOpcode = false;
    m_state.opcode = 0;
    m_state.bytesOut = m_state.bytesIn = m_state.address = m_state.dataCount = 0;
}

void SpiFlashChip::deselect()
{
    if (m_state.selected)
        endTransaction();
    m_state.selected = false;
}

void SpiFlashChip::opcode(std::uint8_t value)
{
    if (!m_state.selected)
        return;
    // Only the first byte after select is the opcode; a later one counts as data sent.
    if (m_state.hasOpcode) {
        shiftOut(value);
        return;
    }
    m_state.hasOpcode = true;
    m_state.opcode = value;
}

void SpiFlashChip::shiftOut(std::uint8_t value)
{
    if (!m_state.selected || !m_state.hasOpcode)
        return;
    const std::uint8_t op = m_state.opcode;
    // An auto-increment transaction carries the address only when it starts the sequence.
    const bool addressed = takesAddress(op) || (isAai(op) && m_state.aaiOpcode == 0);
    const std::uint32_t index = m_state.bytesOut++;
    // The first three bytes build the address, highest first: 0x01, 0x23, 0x45 give 0x012345.
    if (addressed && index < 3) {
        m_state.address = (m_state.address << 8 | value) & 0xFFFFFF;
        return;
    }
    if (op == 0x0B)
        return; // the dummy byte
    // The index wraps at the end of the buffer, so in a long transfer later bytes replace the
    // earliest, while dataCount goes on counting.
    m_state.data[m_state.dataCount++ % m_state.data.size()] = value;
}

std::uint8_t SpiFlashChip::shiftIn()
{
    if (!m_state.selected || !m_state.hasOpcode)
        return 0xFF;
    const std::uint32_t index = m_state.bytesIn++;
    switch (m_state.opcode) {
    case 0x05: {
        // The status is taken before the countdown moves, so with busyPolls at 2 two reads show
        // busy and the third does not.
        const std::uint8_t value = status();
        if (m_state.busyPollsLeft > 0)
            --m_state.busyPollsLeft;
        return value;
    }
    case 0x9F:
        return m_state.jedecId[index % 4];
    case 0xAB:
        return m_state.bytesOut >= 3 ? m_state.legacyId[index % 4] : 0xFF;
    case 0x0B:
        // Data comes only after three address bytes and the dummy byte; each further read moves
        // one byte on.
        return m_state.bytesOut >= 4 ? byteAt(m_state.address + index) : 0xFF;
    default:
        return 0xFF;
    }
}

void SpiFlashChip::endTransaction()
{
    if (!m_state.hasOpcode)
        return;
    SpiTransaction transaction{m_state.address, m_state.bytesOut, m_state.bytesIn, m_state.opcode, false};
    execute(transaction);
    // Added after execute, so that the trace shows whether the command was refused.
    m_observation.spi.add(transaction);
    m_state.hasOpcode = false;
}

void SpiFlashChip::execute(SpiTransaction& t)
{
    const bool reading = t.opcode == 0x05 || t.opcode == 0x9F || t.opcode == 0xAB || t.opcode == 0x0B;
    if (reading)
        return;
    // A busy chip takes nothing but status reads.
    if (status() & kBusy) {
        t.refused = true;
        return;
    }
    // A latch stuck at 0 blocks writing, but one stuck at 1 only shows in the status: writing
    // still needs a real write enable.
    const bool latch = m_state.writeEnabled && m_knobs.flash.writeEnableStuck != 0;
    const bool protectedNow = m_knobs.flash.protectBlocks && m_state.protectBits != 0;
    const std::uint32_t count = std::min<std::uint32_t>(m_state.dataCount, m_state.data.size());
    switch (t.opcode) {
    case 0x06: m_state.writeEnabled = true; return;
    case 0x04: m_state.writeEnabled = false; m_state.aaiOpcode = 0; return;
    case 0x50: m_state.statusWriteEnabled = true; return;
    case 0x01:
        // Block protection is not asked here, so a status write can lift it. Either kind of write
        // enable will do, and both are used up.
        if (!(latch || m_state.statusWriteEnabled) || count == 0) {
            t.refused = true;
            return;
        }
        m_state.protectBits = m_state.data[0] & kProtectMask;
        if (count > 1)
            m_state.status2 = m_state.data[1];
        m_state.writeEnabled = m_state.statusWriteEnabled = false;
        startBusy();
        return;
    case 0x02:
        t.refused = !latch || protectedNow || t.bytesOut < 3;
        if (t.refused)
            return;
        program(t.address, m_state.data.data(), count, true);
        // The latch is used up, so each page needs its own write enable.
        m_state.writeEnabled = false;
        startBusy();
        return;
    case 0xAF:
    case 0xAD: {
        if (count == 0)
            return; // an empty auto-increment command is harmless
        // The first command of a sequence brings the address, later ones go on from aaiAddress:
        // 0xAD at 0x001000 writes two bytes and leaves 0x001002. The latch stays set between them,
        // and 0x04 ends the sequence.
        const bool starting = m_state.aaiOpcode == 0;
        const std::uint32_t address = starting ? t.address : m_state.aaiAddress;
        const std::uint32_t width = t.opcode == 0xAF ? 1 : 2;
        t.refused = !latch || protectedNow || (!starting && m_state.aaiOpcode != t.opcode) || count != width
            || (starting && t.bytesOut < 3 + width);
        if (t.refused)
            return;
        program(address, m_state.data.data(), count, false);
        m_state.aaiOpcode = t.opcode;
        m_state.aaiAddress = wrap(address + width);
        startBusy();
        return;
    }
    case 0xD7:
    case 0x52:
    case 0xD8:
        t.refused = !latch || protectedNow || t.bytesOut < 3;
        if (t.refused)
            return;
        erase(t.opcode == 0xD7 ? 1024 : t.opcode == 0x52 ? 32768 : 65536);
        m_state.writeEnabled = false;
        startBusy();
        return;
    default:
        return;
    }
}

void SpiFlashChip::program(std::uint32_t address, const std::uint8_t* bytes, std::uint32_t count, bool wrapInPage)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        // A page program stays in its 256-byte page: four bytes from 0x0010FE land at 0x0010FE,
        // 0x0010FF, 0x001000 and 0x001001.
        const std::uint32_t at = wrapInPage ? (address & ~0xFFu) | ((address + i) & 0xFFu) : address + i;
        std::uint8_t value = bytes[i];
        if (m_knobs.flash.bitFlipOffset >= 0 && wrap(at) == static_cast<std::uint32_t>(m_knobs.flash.bitFlipOffset))
            value ^= 0x01;
        // Programming only clears bits.
        setByteAt(at, static_cast<std::uint8_t>(byteAt(at) & value));
    }
}

void SpiFlashChip::erase(std::uint32_t blockSize)
{
    if (m_knobs.flash.eraseIgnored)
        return;
    // The address is rounded down to its block: 0x012745 with 1024-byte blocks gives 0x012400. The
    // size is capped for a chip smaller than the block.
    const std::uint32_t start = wrap(m_state.address) & ~(blockSize - 1);
    const std::uint32_t size = std::min(blockSize, m_state.size - start);
    std::memset(m_state.inverted.data() + start, 0, size);
}

void SpiFlashChip::startBusy()
{
    m_state.busyPollsLeft = m_knobs.flash.busyPolls;
}

} // namespace vorn::ecsim
