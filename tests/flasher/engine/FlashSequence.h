#pragma once
// The page order of a flash run as the flash procedure drives the engine:
// flash mode, identity, then per 64 KiB page read, unprotect, erase, blank
// check, program, verify, protect and the GigaDevice step, then the end
// command. For the engine's tests and its bench; no window, no sleeps.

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
};

// Flashes the image file; the page buffers are allocated here.
FlashOutcome flashImage(const std::string& path, std::uint8_t endCommand = 0xFC);

// An image of the size whose bytes follow a pattern that is neither 0x00 nor 0xFF.
std::vector<std::uint8_t> patternImage(std::size_t size);
// Writes bytes to a new file in the folder; returns its path.
std::string writeImage(const std::string& folder, const std::vector<std::uint8_t>& bytes);

} // namespace flasko::test
