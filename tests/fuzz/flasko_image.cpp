// A firmware image as Flasko's flash run takes it, through the engine's own
// steps: the file opened, measured on its descriptor, its size checked and
// read whole before any port is touched, then page by page into the two
// half-page buffers, the rest of the last page erased flash (0xFF).

#include "FuzzSupport.h"

#include "engine/FlashEngine.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = vorn::fuzz::writeFile(QStringLiteral("image.bin"), vorn::fuzz::bytesOf(data, size));
    flasko::firmwareFile = flasko::OpenImageFile(path.toStdString());
    if (flasko::firmwareFile < 0)
        std::abort();
    // Inputs stay far below the chip's capacity: every one loads whole.
    if (flasko::LoadImage() != flasko::ImageLoad::Whole || flasko::firmwareSize != size)
        std::abort();
    std::vector<std::uint8_t> low(flasko::kHalfPageSize);
    std::vector<std::uint8_t> high(flasko::kHalfPageSize);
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
    flasko::CloseImage();
    if (at != (size + flasko::kPageSize - 1) / flasko::kPageSize * flasko::kPageSize
        || flasko::pagesRead != static_cast<std::uint8_t>(at / flasko::kPageSize))
        std::abort();
    return 0;
}
