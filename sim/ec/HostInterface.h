#pragma once
// The EC's host interface on the command/status port 0x6C and the data port
// 0x68: the input buffer (IBF) with its take delay, the output buffer (OBF)
// with its offer delay, and the routing of command and data bytes to the
// command protocols. Protocol misuse is counted, never fatal.

#include "ec/EcCommandProtocol.h"
#include "ec/EcKnobs.h"
#include "ec/EcObservation.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace vorn::ecsim {

class HostInterface : private EcOutput {
public:
    HostInterface(const EcKnobs& knobs, EcObservation& observation);

    // Protocols are asked in the order they were added; not owned.
    void addProtocol(EcCommandProtocol* protocol);

    std::uint8_t readPort(std::uint16_t port);
    void writePort(std::uint16_t port, std::uint8_t value);

    // Bytes that sit in the output buffer as if left over from an earlier answer.
    void addStaleOutput(int count, std::uint8_t value);
    // Back to power-on: empty buffers, no sequence under way.
    void reset();

private:
    struct PendingInput {
        bool command;
        std::uint8_t value;
        int pollsLeft;
    };
    struct OutputByte {
        std::uint8_t value;
        int pollsLeft;
    };

    std::uint8_t readStatus();
    std::uint8_t readData();
    void take(const PendingInput& input);
    void takeCommand(std::uint8_t command);
    void takeData(std::uint8_t value);
    void put(std::uint8_t value) override;

    const EcKnobs& m_knobs;
    EcObservation& m_observation;
    std::vector<EcCommandProtocol*> m_protocols;
    EcCommandProtocol* m_active = nullptr; // the protocol of the sequence under way
    std::optional<PendingInput> m_input;
    std::deque<OutputByte> m_output;
    std::uint8_t m_lastData = 0;
};

} // namespace vorn::ecsim
