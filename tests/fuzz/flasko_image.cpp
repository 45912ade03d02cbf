// A firmware image as Flasko's flash run reads it: its size checked before
// any port is touched, then page by page into the two half-page buffers.

#include "FuzzSupport.h"

#include "engine/FlashEngine.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!flasko::FirmwareSizeAllowed(size) || size == 0)
        return 0;
    std::vector<std::uint8_t> image(data, data + size);
    std::vector<std::uint8_t> low(flasko::kHalfPageSize);
    std::vector<std::uint8_t> high(flasko::kHalfPageSize);
    flasko::firmwareFile = fmemopen(image.data(), image.size(), "rb");
    if (!flasko::firmwareFile)
        std::abort();
    flasko::firmwareSize = static_cast<std::uint32_t>(size);
    flasko::pageBufferLow = low.data();
    flasko::pageBufferHigh = high.data();
    flasko::pagesRead = 0;
    std::size_t pages = 0;
    std::uint64_t imageBytes = 0;
    while (flasko::ReadFilePage()) {
        ++pages;
        // What the file did not fill is erased flash (0xFF).
        for (std::uint32_t i = 0; i < flasko::kHalfPageSize; ++i)
            imageBytes += (low[i] != 0xFF) + (high[i] != 0xFF);
    }
    std::fclose(flasko::firmwareFile);
    flasko::firmwareFile = nullptr;
    // Every byte of the image is read, in whole pages.
    if (pages != (size + flasko::kPageSize - 1) / flasko::kPageSize || imageBytes > size)
        std::abort();
    return 0;
}
