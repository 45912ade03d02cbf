/*
 * Writes patterned image files, runs one through the flash engine and condenses the result into a
 * plain struct. The engine works on globals, so a run first opens the image and lends it two
 * half-page buffers, then closes the image and clears the pointers before the buffers die; runs
 * must not overlap.
 */
#include "FlashSequence.h"

#include "engine/FlashEngine.h"

#include <cstdio>

namespace flasko::test {

namespace {

class CountingObserver final : public FlashObserver {
public:
    explicit CountingObserver(FlashOutcome& outcome)
        : m_outcome(outcome)
    {
    }
    void reached(FlashStep step, const FlashRunResult&) override
    {
        m_outcome.steps.push_back(step);
        // Each comparison adds 1 or 0, so any other step only lengthens the list.
        m_outcome.pages += step == FlashStep::PageRead;
        m_outcome.blankFailures += step == FlashStep::BlankCheckFailed;
        m_outcome.verifyFailures += step == FlashStep::VerifyFailed;
    }

private:
    FlashOutcome& m_outcome;
};

} // namespace

FlashOutcome flashImage(const std::string& path, std::uint8_t endCommand)
{
    FlashOutcome outcome;
    firmwareFile = OpenImageFile(path);
    if (firmwareFile < 0)
        return outcome;
    std::vector<std::uint8_t> low(kHalfPageSize);
    std::vector<std::uint8_t> high(kHalfPageSize);
    pageBufferLow = low.data();
    pageBufferHigh = high.data();
    CountingObserver observer(outcome);
    const FlashRunResult run = FlashFirmware(observer, endCommand);
    outcome.entered = run.entered;
    outcome.passed = run.passed();
    outcome.timedOut = EcTimedOut();
    CloseImage();
    pageBufferLow = pageBufferHigh = nullptr;
    return outcome;
}

std::vector<std::uint8_t> patternImage(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    // The remainder plus one stays within 1 to 254. The i / 251 term makes pages differ: byte 0 is
    // 1, byte 65536 is 36.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251) % 254 + 1);
    return bytes;
}

std::string writeImage(const std::string& folder, const std::vector<std::uint8_t>& bytes)
{
    // Named by length: a second image of equal size in one folder replaces the first.
    const std::string path = folder + "/image-" + std::to_string(bytes.size()) + ".bin";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
        // An empty image is an empty file: fwrite takes no null buffer, not even for no bytes.
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

} // namespace flasko::test
