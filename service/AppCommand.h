#pragma once
// The EC's application-command block, through which the service reaches the
// attached accessory: data bytes in XEC_APP_CMD_DATA0.., then a command code
// in XEC_APP_CMD, which the EC clears when it has carried the command out.
// Every step here runs inside a caller that holds ecMutex.

#include <cstdint>
#include <initializer_list>

namespace vornAccessoryManager {

// Writes the data bytes from XEC_APP_CMD_DATA0 on and then the command, each
// write one step after the one before. Stops at the first failed write and
// returns its position (the data byte's index, or the count of data bytes for
// the command); -1 when every write succeeded.
int writeAppCommand(std::initializer_list<std::uint8_t> data, std::uint8_t command);

// Writes a command that the EC answers in the data bytes, then reads the
// command register one step later and again, reReadWaitMs apart, while it is
// not 0, at most maxReReads times. A command still running after that, or a
// register that cannot be read, is no error: the caller reads the answer
// anyway. Returns 0, or -1 when the command could not be written.
int requestAppAnswer(std::uint8_t command, const char* commandName, int maxReReads, int reReadWaitMs);

// One xdata byte; the byte stays at `initial` when the read fails.
struct ByteRead {
    bool ok;
    std::uint8_t value;
};
ByteRead readAppByte(std::uint16_t address, std::uint8_t initial = 0xF0);

} // namespace vornAccessoryManager
