#pragma once
// The EC's host interface on the command/status port 0x6C and the data port
// 0x68, and on a second, configurable pair (the flash tool's ports, 0x3F4 and
// 0x3F0 by default): the input buffer (IBF) with its take delay, the output
// buffer (OBF) with its offer delay, and the routing of command and data
// bytes to the command protocols. Protocol misuse is counted, never fatal.

#include "ec/EcCommandProtocol.h"
#include "ec/EcKnobs.h"
#include "ec/EcObservation.h"

#include "ec/FixedQueue.h"

#include <cstdint>
#include <vector>

namespace vorn::ecsim {

// What the host interface keeps between accesses, as plain data.
struct HostState {
    struct PendingInput {
        bool present;
        bool command;
        std::uint8_t value;
        int pollsLeft;
        std::int64_t takeAtMs; // on the steady clock; 0 when the polls alone decide
    };
    // Equal bytes in a row, so that a large stale rest takes one entry.
    struct OutputRun {
        std::uint8_t value;
        int pollsLeft;
        std::uint32_t count;
    };

    PendingInput input;
    FixedQueue<OutputRun, 256> output;
    std::uint8_t lastData;
    int activeProtocol; // index of the protocol of the sequence under way, -1 for none
    std::uint16_t secondCommandPort;
    std::uint16_t secondDataPort;
    int lateCommand; // the command byte that is taken late once, -1 for none
    int lateMs;
};

class HostInterface : private EcOutput {
public:
    HostInterface(HostState& state, const EcKnobs& knobs, EcObservation& observation);

    // Protocols are asked in the order they were added; not owned.
    void addProtocol(EcCommandProtocol* protocol);

    std::uint8_t readPort(std::uint16_t port);
    void writePort(std::uint16_t port, std::uint8_t value);

    const HostState& state() const { return m_state; }
    // The second pair of ports on which the interface answers.
    void setSecondPorts(std::uint16_t command, std::uint16_t data);
    // Bytes that sit in the output buffer as if left over from an earlier answer.
    void addStaleOutput(int count, std::uint8_t value);
    // The next write of this byte to the command port is taken only after the
    // milliseconds (real time, which every process that shares the EC sees).
    void delayNextTake(std::uint8_t command, int ms);
    // Back to power-on: empty buffers, no sequence under way.
    void reset();

private:
    using PendingInput = HostState::PendingInput;

    bool isCommandPort(std::uint16_t port) const;
    bool isDataPort(std::uint16_t port) const;
    bool ripe(const PendingInput& input) const;

    std::uint8_t readStatus();
    std::uint8_t readData();
    void take(const PendingInput& input);
    void takeCommand(std::uint8_t command);
    void takeData(std::uint8_t value);
    void put(std::uint8_t value) override;
    void putLate(std::uint8_t value, int polls) override;

    HostState& m_state;
    const EcKnobs& m_knobs;
    EcObservation& m_observation;
    std::vector<EcCommandProtocol*> m_protocols;
};

} // namespace vorn::ecsim
