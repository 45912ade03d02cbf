#include "FlashSequence.h"

#include "engine/FlashEngine.h"

#include <cstdio>

namespace flasko::test {

FlashOutcome flashImage(const std::string& path, std::uint8_t endCommand)
{
    FlashOutcome outcome;
    std::vector<std::uint8_t> low(kHalfPageSize);
    std::vector<std::uint8_t> high(kHalfPageSize);
    pageBufferLow = low.data();
    pageBufferHigh = high.data();
    firmwareFile = std::fopen(path.c_str(), "rb");
    if (!firmwareFile)
        return outcome;
    std::fseek(firmwareFile, 0, SEEK_END);
    firmwareSize = static_cast<std::uint32_t>(std::ftell(firmwareFile));
    std::fseek(firmwareFile, 0, SEEK_SET);
    bytesProgrammed = 0;
    pagesRead = 0;
    romChecksum = 0;

    if (PortIn(ecStatusPort) & 0x01)
        PortIn(ecDataPort);
    std::uint8_t answer = 0;
    outcome.entered = EnterFlashMode(answer);
    if (outcome.entered) {
        SpiReadId();
        while (!EcTimedOut() && ReadFilePage()) {
            const auto page = static_cast<std::uint8_t>(pagesRead - 1);
            ++outcome.pages;
            SpiUnprotect();
            EraseFlashPage(page, 0, 0);
            if (!BlankCheckPage(page, 0, 0)) {
                ++outcome.blankFailures;
                continue;
            }
            ProgramFlashPage(page, 0, 0);
            if (!VerifyPage(page, 0, 0))
                ++outcome.verifyFailures;
            SpiProtect();
            FixupGigaDevicePage();
        }
        outcome.timedOut = EcTimedOut();
        WriteEcCommand(endCommand);
    }
    std::fclose(firmwareFile);
    firmwareFile = nullptr;
    pageBufferLow = pageBufferHigh = nullptr;
    return outcome;
}

std::vector<std::uint8_t> patternImage(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251) % 254 + 1);
    return bytes;
}

std::string writeImage(const std::string& folder, const std::vector<std::uint8_t>& bytes)
{
    const std::string path = folder + "/image-" + std::to_string(bytes.size()) + ".bin";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

} // namespace flasko::test
