#pragma once
// The EC's flash-interface commands on its host interface: 0xDC enters flash
// mode and answers the acknowledge byte (0x33), 0x85 is a probe that is only
// taken, 0x80 with an address byte answers one byte of the EC's 256-byte RAM.
// In flash mode every command byte is a follow-mode byte that bridges to the
// SPI chip (0x01 select, 0x02 opcode, 0x03 byte out, 0x04 byte in, 0x05
// deselect) or the payload of one; any other byte leaves flash mode.

#include "ec/EcCommandProtocol.h"
#include "ec/EcKnobs.h"
#include "ec/EcObservation.h"
#include "ec/SpiFlashChip.h"

#include <array>
#include <cstdint>

namespace vorn::ecsim {

struct FlashModeState {
    bool active;
    std::uint8_t expecting; // 0x02 an opcode, 0x03 a byte to shift out, 0 a follow-mode byte
    std::array<std::uint8_t, 256> ram;
};

class FlashMode final : public EcCommandProtocol {
public:
    static constexpr std::uint8_t kEnter = 0xDC;
    static constexpr std::uint8_t kProbe = 0x85;
    static constexpr std::uint8_t kReadRam = 0x80;
    static constexpr std::uint8_t kAcknowledge = 0x33;

    FlashMode(FlashModeState& state, SpiFlashChip& chip, EcKnobs& knobs, EcObservation& observation);

    Step startCommand(std::uint8_t command, EcOutput& output) override;
    Step dataByte(std::uint8_t value, EcOutput& output) override;
    void reset();

private:
    void followModeByte(std::uint8_t value, EcOutput& output);

    FlashModeState& m_state;
    SpiFlashChip& m_chip;
    EcKnobs& m_knobs;
    EcObservation& m_observation;
};

} // namespace vorn::ecsim
