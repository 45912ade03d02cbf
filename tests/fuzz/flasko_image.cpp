// A firmware image as Flasko's flash run takes it, through the engine's own
// steps: the file measured (its length, its position back at the start) and
// its size checked before any port is touched, then read page by page into
// the two half-page buffers, the rest of the last page erased flash (0xFF).

#include "FuzzSupport.h"

#include "engine/FlashEngine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = vorn::fuzz::writeFile(QStringLiteral("image.bin"), vorn::fuzz::bytesOf(data, size));
    flasko::firmwareFile = std::fopen(qPrintable(path), "rb");
    if (!flasko::firmwareFile)
        std::abort();
    const std::int64_t measured = flasko::MeasureImage(flasko::firmwareFile);
    if (measured != static_cast<std::int64_t>(size) || std::ftell(flasko::firmwareFile) != 0
        || !flasko::FirmwareSizeAllowed(static_cast<std::uint64_t>(measured)))
        std::abort();
    std::vector<std::uint8_t> low(flasko::kHalfPageSize);
    std::vector<std::uint8_t> high(flasko::kHalfPageSize);
    flasko::firmwareSize = static_cast<std::uint32_t>(measured);
    flasko::pageBufferLow = low.data();
    flasko::pageBufferHigh = high.data();
    flasko::pagesRead = 0;
    std::size_t at = 0;
    while (flasko::ReadFilePage()) {
        // Each page holds the image's next bytes, and erased flash past its end.
        for (std::uint32_t i = 0; i < flasko::kPageSize; ++i, ++at) {
            const std::uint8_t byte = i < flasko::kHalfPageSize ? low[i] : high[i - flasko::kHalfPageSize];
            if (byte != (at < size ? data[at] : 0xFF))
                std::abort();
        }
    }
    const bool failed = std::ferror(flasko::firmwareFile);
    std::fclose(flasko::firmwareFile);
    flasko::firmwareFile = nullptr;
    if (failed || at != (size + flasko::kPageSize - 1) / flasko::kPageSize * flasko::kPageSize
        || flasko::pagesRead != static_cast<std::uint8_t>(at / flasko::kPageSize))
        std::abort();
    return 0;
}
