/*
 * Turns the host's command bytes into flash mode and, once there, into calls on the SPI chip. In
 * normal mode startCommand picks out three commands, of which only the RAM read goes on to
 * dataByte; in flash mode each command byte passes to followModeByte. m_state.active and
 * m_state.expecting carry the position between calls, since a step such as 0x02 and its opcode
 * spans two of them.
 */
#include "ec/FlashMode.h"

namespace vorn::ecsim {

namespace {

constexpr std::uint8_t kSelect = 0x01;
constexpr std::uint8_t kOpcode = 0x02;
constexpr std::uint8_t kShiftOut = 0x03;
constexpr std::uint8_t kShiftIn = 0x04;
constexpr std::uint8_t kDeselect = 0x05;

} // namespace

FlashMode::FlashMode(FlashModeState& state, SpiFlashChip& chip, EcKnobs& knobs, EcObservation& observation)
    : m_state(state)
    , m_chip(chip)
    , m_knobs(knobs)
    , m_observation(observation)
{
}

void FlashMode::reset()
{
    m_state.active = false;
    m_state.expecting = 0;
    // Clears the firmware version at 0x07 to 0x09 too, so it has to be stored after a reset.
    m_state.ram.fill(0);
}

EcCommandProtocol::Step FlashMode::startCommand(std::uint8_t command, EcOutput& output)
{
    // Tested before the switch, so 0x80, 0x85 and 0xDC lose their normal meaning in flash mode.
    if (m_state.active) {
        followModeByte(command, output);
        return Step::Done;
    }
    switch (command) {
    case kEnter: {
        const int ack = m_knobs.flash.ackByte;
        if (ack >= 0 && m_knobs.flash.ackPolls >= 0)
            output.putLate(static_cast<std::uint8_t>(ack), m_knobs.flash.ackPolls);
        else if (ack >= 0)
            output.put(static_cast<std::uint8_t>(ack));
        // The byte sent decides: an ackByte other than 0x33, or -1 for none, leaves the EC in
        // normal mode.
        m_state.active = ack == kAcknowledge;
        m_state.expecting = 0;
        return Step::Done;
    }
    case kProbe:
        // An EC that does not take the probe keeps its input buffer full from then on.
        if (m_knobs.flash.probeNotTaken)
            m_knobs.ibfStuck = true;
        return Step::Done;
    case kReadRam:
        return Step::MoreData;
    default:
        return Step::NotMine;
    }
}

EcCommandProtocol::Step FlashMode::dataByte(std::uint8_t value, EcOutput& output)
{
    output.put(m_state.ram[value]);
    return Step::Done;
}

void FlashMode::followModeByte(std::uint8_t value, EcOutput& output)
{
    const std::uint8_t expecting = m_state.expecting;
    // Cleared before dispatch, so it covers one byte: after 0x03 a 0x05 is shifted out, and the
    // next 0x05 deselects.
    m_state.expecting = 0;
    if (expecting == kOpcode) {
        m_chip.opcode(value);
        return;
    }
    if (expecting == kShiftOut) {
        m_chip.shiftOut(value);
        return;
    }
    switch (value) {
    case kSelect: m_chip.select(); return;
    case kOpcode:
    case kShiftOut: m_state.expecting = value; return;
    case kShiftIn: output.put(m_chip.shiftIn()); return;
    case kDeselect: m_chip.deselect(); return;
    default:
        // An EC that never takes the end: it stays in flash mode with its input buffer full.
        if (m_knobs.flash.endStuck) {
            m_knobs.ibfStuck = true;
            return;
        }
        m_chip.deselect();
        m_state.active = false;
        m_observation.flashModeEnds.add(value);
        return;
    }
}

} // namespace vorn::ecsim
