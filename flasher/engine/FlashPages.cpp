// The 64 KiB page operations: erase, blank check, the four programming
// methods, verify and read-back (the page reader is in ImageFile.cpp).
#include "engine/FlashEngine.h"

#include <algorithm>

namespace flasko {

std::uint32_t bytesProgrammed = 0;
std::uint8_t* pageBufferLow = nullptr;
std::uint8_t* pageBufferHigh = nullptr;
std::uint8_t pagesRead = 0;
std::uint32_t romChecksum = 0;
std::FILE* readBackFile = nullptr;
bool readBackOpen = false;

namespace {

// Whether every byte read back reached "LoadRom.bin".
bool readBackWhole = false;

constexpr std::uint8_t kProgressMark = 0xDB;
constexpr std::uint8_t kFastRead = 0x0B;

std::uint8_t bufferByte(std::uint32_t offset)
{
    return offset < kHalfPageSize ? pageBufferLow[offset] : pageBufferHigh[offset - kHalfPageSize];
}

bool allProgrammed()
{
    return bytesProgrammed == firmwareSize;
}

std::uint8_t plus(std::uint8_t byte, unsigned amount)
{
    return static_cast<std::uint8_t>(byte + amount);
}

void sendAddress(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    SpiWriteByte(a);
    SpiWriteByte(b);
    SpiWriteByte(c);
}

void eraseCommand(std::uint8_t opcode, std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    SpiWriteEnable();
    SpiSelect();
    SpiCommand(opcode);
    sendAddress(a, b, c);
    SpiDeselect();
    SpiWaitReady();
}

// Write disable, then a fast read of the page started; false when the EC gave up.
bool startPageRead(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    if (EcTimedOut())
        return false;
    SpiWriteDisable();
    SpiWaitReady();
    SpiSelect();
    SpiCommand(kFastRead);
    sendAddress(a, b, c);
    SpiWriteByte(0x00);
    return !EcTimedOut();
}

void progressMark(std::uint32_t offset)
{
    if ((offset % kHalfPageSize) % 3276 == 0)
        std::fputc(kProgressMark, stdout);
}

// One program command of up to `count` buffer bytes from `offset`, each counted.
void programPiece(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint32_t offset, std::uint32_t count)
{
    SpiWriteEnable();
    SpiSelect();
    SpiCommand(0x02);
    sendAddress(a, b, c);
    for (std::uint32_t i = 0; i < count && !allProgrammed() && !EcTimedOut(); ++i) {
        SpiWriteByte(bufferByte(offset + i));
        ++bytesProgrammed;
    }
}

void programAai(std::uint8_t opcode, unsigned width, std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    if (EcTimedOut())
        return;
    SpiWriteEnable();
    SpiSelect();
    SpiCommand(opcode);
    sendAddress(a, b, c);
    for (std::uint32_t n = 0; n < kPageSize && !allProgrammed() && !EcTimedOut(); ++n) {
        SpiWriteByte(bufferByte(n));
        if (width == 1 || n % 2 == 1) {
            SpiWaitReady();
            SpiSelect();
            SpiCommand(opcode);
            bytesProgrammed += width;
        }
        if (width == 1)
            progressMark(n);
    }
    SpiWriteDisable();
    SpiWaitReady();
}

} // namespace

bool FirmwareSizeAllowed(std::uint64_t size)
{
    return size <= kMaxFirmwareSize;
}

void EraseFlashPage(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    if (flashId[0] == 0xFF) {
        for (unsigned i = 0; i < 64 && !EcTimedOut(); ++i)
            eraseCommand(0xD7, a, plus(b, 4 * i), c);
        return;
    }
    const std::uint8_t opcode = legacySstId ? 0x52 : 0xD8;
    eraseCommand(opcode, a, b, c);
    eraseCommand(opcode, a, plus(b, 0x80), c);
    if (!legacySstId && legacyOtherId)
        eraseCommand(opcode, a, plus(b, 0x80), c);
}

bool BlankCheckPage(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    if (!startPageRead(a, b, c))
        return false;
    const std::uint64_t pageStart = static_cast<std::uint64_t>(static_cast<std::uint8_t>(pagesRead - 1)) * kPageSize;
    bool blank = true;
    for (std::uint32_t n = 0; n < kPageSize; ++n) {
        if (pageStart + n == firmwareSize)
            break;
        if (SpiReadByte() != 0xFF || EcTimedOut()) {
            blank = false;
            break;
        }
    }
    SpiWaitReady();
    return blank && !EcTimedOut();
}

void ProgramPage256(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    for (unsigned k = 0; k < 256 && !allProgrammed() && !EcTimedOut(); ++k) {
        programPiece(a, plus(b, k), c, k * 256, 256);
        SpiWaitReady();
    }
    SpiWriteDisable();
}

void ProgramPage32(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    for (unsigned k = 0; k < 256 && !allProgrammed() && !EcTimedOut(); ++k) {
        for (unsigned j = 0; j < 8 && !allProgrammed() && !EcTimedOut(); ++j)
            programPiece(a, plus(b, k), plus(c, 32 * j), k * 256 + 32 * j, 32);
        SpiWaitReady();
    }
    SpiWriteDisable();
}

void ProgramAaiByte(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    programAai(0xAF, 1, a, b, c);
}

void ProgramAaiWord(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    programAai(0xAD, 2, a, b, c);
}

void ProgramFlashPage(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    if (flashId[0] == 0xFF)
        ProgramAaiWord(a, b, c);
    else if (flashId[0] == 0xBF && legacySstId)
        ProgramAaiByte(a, b, c);
    else if (flashId[0] == 0xBF)
        ProgramAaiWord(a, b, c);
    else if (flashId[0] == 0xC2 && flashId[2] == 0x10)
        ProgramPage32(a, b, c);
    else
        ProgramPage256(a, b, c);
}

bool VerifyPage(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    if (!startPageRead(a, b, c))
        return false;
    std::fputs("Verify...        : ", stdout);
    for (std::uint32_t n = 0; n < kPageSize; ++n) {
        const std::uint8_t byte = SpiReadByte();
        romChecksum += byte;
        if (byte != bufferByte(n) || EcTimedOut()) {
            SpiWaitReady();
            std::fputs(" -- Verify Fail. \n", stdout);
            return false;
        }
        progressMark(n);
    }
    SpiWaitReady();
    std::fputs(" -- Verify OK. \n", stdout);
    return !EcTimedOut();
}

bool ReadBackPage(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    if (!startPageRead(a, b, c))
        return false;
    for (std::uint32_t n = 0; n < kPageSize && !EcTimedOut(); ++n) {
        const std::uint8_t byte = SpiReadByte();
        if (readBackOpen && std::fputc(byte, readBackFile) == EOF)
            readBackWhole = false;
        romChecksum += byte;
    }
    SpiWaitReady();
    return !EcTimedOut();
}

namespace {

// The highest power of two of pages within the three-byte addresses (8 MiB).
constexpr std::uint32_t kTopPowerOfTwoPage = 128;

// Whether the page at (page, 0, 0) reads, at each offset n, as expected(n);
// false when the EC gave up.
template <typename Expected>
bool pageReadsAs(std::uint8_t page, Expected expected)
{
    if (!startPageRead(page, 0, 0))
        return false;
    bool same = true;
    for (std::uint32_t n = 0; n < kPageSize && same; ++n)
        same = SpiReadByte() == expected(n) && !EcTimedOut();
    SpiWaitReady();
    return same && !EcTimedOut();
}

} // namespace

bool ChipWrapsBelow(std::uint64_t size)
{
    if (size <= kPageSize || !startPageRead(0, 0, 0))
        return false;
    std::vector<std::uint8_t> first(kPageSize);
    for (std::uint8_t& byte : first)
        byte = SpiReadByte();
    SpiWaitReady();
    if (EcTimedOut() || std::all_of(first.begin(), first.end(), [&](std::uint8_t b) { return b == first[0]; }))
        return false;
    // A chip of C bytes shows page 0 again at C and at every power of two
    // above it; alike banks of a larger chip stop short of the top. So from
    // the top down: a page that differs ends the search, and one below the
    // image's size that still repeats page 0 is where the chip ends.
    for (std::uint32_t page = kTopPowerOfTwoPage; page >= 1; page /= 2) {
        if (!pageReadsAs(static_cast<std::uint8_t>(page), [&](std::uint32_t n) { return first[n]; }))
            return false;
        if (std::uint64_t{page} * kPageSize < size)
            return true;
    }
    return false;
}

bool VerifyImage()
{
    const std::uint32_t pages = (firmwareSize + kPageSize - 1) / kPageSize;
    for (std::uint32_t page = 0; page < pages; ++page) {
        const auto expected = [page](std::uint32_t n) {
            const std::uint64_t offset = std::uint64_t{page} * kPageSize + n;
            return offset < firmwareSize ? firmwareImage[offset] : std::uint8_t{0xFF};
        };
        if (!pageReadsAs(static_cast<std::uint8_t>(page), expected))
            return false;
    }
    return true;
}

void OpenReadBackFile()
{
    readBackFile = std::fopen("LoadRom.bin", "wb");
    readBackOpen = readBackFile != nullptr;
    readBackWhole = readBackOpen;
}

bool CloseReadBackFile()
{
    // A full disk may show only when the last bytes are flushed.
    if (readBackOpen && std::fclose(readBackFile) != 0)
        readBackWhole = false;
    readBackFile = nullptr;
    readBackOpen = false;
    return readBackWhole;
}

} // namespace flasko
