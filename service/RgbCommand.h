#pragma once
// The colour registers of the application-command block, shared by the dock's
// LED (its state in the red byte) and the graphics dock's light. Run inside a
// caller that holds ecMutex.

#include <cstdint>

namespace vornAccessoryManager {

struct RgbBytes {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Writes red, green and blue and then APP_EC_RGB_WRITE, one step apart, without
// waiting for the EC to finish. 0, or -2 when a write failed (logged with the
// byte's name followed by nameSuffix).
int writeRgbBytes(const RgbBytes& bytes, const char* nameSuffix);

// Asks the EC for the colour with APP_EC_RGB_READ and waits for the command
// register as requestAppAnswer does. 0, or -1 when the command was not written.
int requestRgbRead(int maxReReads, int reReadWaitMs);

} // namespace vornAccessoryManager
