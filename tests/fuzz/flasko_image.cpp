// A firmware image as Flasko's flash run reads it: measured on its
// descriptor and read whole before any port is touched, then page by page
// into the two half-page buffers.

#include "FuzzSupport.h"

#include "engine/FlashEngine.h"

#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!flasko::FirmwareSizeAllowed(size) || size == 0)
        return 0;
    // A regular file in memory, as the image is on disk.
    flasko::firmwareFile = memfd_create("image", MFD_CLOEXEC);
    if (flasko::firmwareFile < 0 || ::write(flasko::firmwareFile, data, size) != static_cast<ssize_t>(size)
        || flasko::LoadImage() != flasko::ImageLoad::Whole || flasko::firmwareSize != size)
        std::abort();
    std::vector<std::uint8_t> low(flasko::kHalfPageSize);
    std::vector<std::uint8_t> high(flasko::kHalfPageSize);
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
    flasko::CloseImage();
    // Every byte of the image is read, in whole pages.
    if (pages != (size + flasko::kPageSize - 1) / flasko::kPageSize || imageBytes > size)
        std::abort();
    return 0;
}
