#pragma once
// A flash run through the tool's own loop (FlashFirmware) on an image file,
// with an observer that counts what the run reached. For the engine's tests
// and its bench; no window, no sleeps.

#include "engine/FlashRun.h"

#include <cstdint>
#include <string>
#include <vector>

namespace flasko::test {

struct FlashOutcome {
    bool entered = false;   // flash mode acknowledged
    int pages = 0;          // pages read from the image
    int blankFailures = 0;
    int verifyFailures = 0;
    bool timedOut = false;
    bool passed = false;    // as the tool judges the run
    std::vector<FlashStep> steps;
};

// Flashes the image file as the tool opens it; the page buffers are allocated here.
FlashOutcome flashImage(const std::string& path, std::uint8_t endCommand = 0xFC);

// An image of the size whose bytes follow a pattern that is neither 0x00 nor 0xFF.
std::vector<std::uint8_t> patternImage(std::size_t size);
// Writes bytes to a new file in the folder; returns its path.
std::string writeImage(const std::string& folder, const std::vector<std::uint8_t>& bytes);

} // namespace flasko::test
