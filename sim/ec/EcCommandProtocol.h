#pragma once
// The hook for the EC's host commands: each protocol owns some command bytes
// and the data bytes that follow them. The xdata commands are one protocol;
// the flash interface adds its own.

#include <cstdint>

namespace vorn::ecsim {

// Where a command puts the bytes it answers with (they appear behind OBF).
class EcOutput {
public:
    virtual ~EcOutput() = default;
    virtual void put(std::uint8_t value) = 0;
    // A byte that shows OBF only after this many status polls.
    virtual void putLate(std::uint8_t value, int polls) = 0;
};

class EcCommandProtocol {
public:
    enum class Step {
        NotMine,  // the command byte belongs to another protocol
        Done,     // the sequence is complete
        MoreData, // the protocol expects another data byte
    };

    virtual ~EcCommandProtocol() = default;
    // A command byte written to the command port.
    virtual Step startCommand(std::uint8_t command, EcOutput& output) = 0;
    // A data byte of the sequence that startCommand began.
    virtual Step dataByte(std::uint8_t value, EcOutput& output) = 0;
};

} // namespace vorn::ecsim
