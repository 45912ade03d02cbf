// The firmware image: opened without waiting, measured on its descriptor,
// read whole into memory, and handed to the page operations page by page.
#include "engine/FlashEngine.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace flasko {

int firmwareFile = -1;
std::vector<std::uint8_t> firmwareImage;
std::uint32_t firmwareSize = 0;

namespace {

// The bytes of firmwareImage that pages have taken so far.
std::size_t pagedBytes = 0;

// The image's bytes from the start of the file; false when it ends sooner or a read fails.
bool readWhole(int file, std::vector<std::uint8_t>& image)
{
    std::size_t got = 0;
    while (got < image.size()) {
        const ssize_t count = ::pread(file, image.data() + got, image.size() - got, static_cast<off_t>(got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        got += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace

int OpenImageFile(const std::string& path)
{
    return path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

ImageLoad LoadImage()
{
    firmwareImage = {};
    firmwareSize = 0;
    pagedBytes = 0;
    // A device or a pipe has no size to measure, and reading it may never end.
    struct stat info{};
    if (firmwareFile < 0 || ::fstat(firmwareFile, &info) != 0 || !S_ISREG(info.st_mode))
        return ImageLoad::Unreadable;
    if (!FirmwareSizeAllowed(static_cast<std::uint64_t>(info.st_size)))
        return ImageLoad::TooLarge;
    std::vector<std::uint8_t> image(static_cast<std::size_t>(info.st_size));
    // A file cut after it was measured would leave the rest of its last page as fill.
    if (!readWhole(firmwareFile, image))
        return ImageLoad::Unreadable;
    firmwareImage = std::move(image);
    firmwareSize = static_cast<std::uint32_t>(firmwareImage.size());
    return ImageLoad::Whole;
}

void CloseImage()
{
    if (firmwareFile >= 0)
        ::close(firmwareFile);
    firmwareFile = -1;
    firmwareImage = {};
    firmwareSize = 0;
    pagedBytes = 0;
}

bool ReadFilePage()
{
    const std::size_t count = std::min<std::size_t>(kPageSize, firmwareImage.size() - pagedBytes);
    if (count == 0)
        return false;
    const std::uint8_t* page = firmwareImage.data() + pagedBytes;
    pagedBytes += count;
    ++pagesRead;
    const std::size_t low = std::min<std::size_t>(count, kHalfPageSize);
    const std::size_t high = count - low;
    std::memcpy(pageBufferLow, page, low);
    std::memset(pageBufferLow + low, 0xFF, kHalfPageSize - low);
    if (high > 0)
        std::memcpy(pageBufferHigh, page + low, high);
    std::memset(pageBufferHigh + high, 0xFF, kHalfPageSize - high);
    return true;
}

} // namespace flasko
