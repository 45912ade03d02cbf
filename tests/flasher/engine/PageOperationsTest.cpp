// The page operations per flash identity, byte-exact on the simulated chip:
// the erase and programming method the identity calls for, images of one
// partial page, one full page, several pages and an odd size, the blank check
// and verify failures, a chip that wraps and images of alike banks that are
// no wrap, the read-back and the bounded waits.
#include "EngineFixture.h"
#include "FlashSequence.h"

#include "ec/InProcessPorts.h"
#include "engine/FlashEngine.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace flasko;
using flasko::test::EngineFixture;
using flasko::test::flashImage;
using flasko::test::patternImage;
using flasko::test::writeImage;

namespace {

struct Identity {
    const char* name;
    const char* jedec;
    const char* legacy;
    std::uint8_t eraseOpcode;
    std::size_t erasesPerPage;
    std::uint8_t programOpcode;
    std::size_t capacity; // as the identity gives it; 0 when it does not
};

class PageOperations : public EngineFixture {
protected:
    // Every byte of the pages the image covers: the image, then 0xFF.
    void expectFlashHolds(const std::vector<std::uint8_t>& image)
    {
        const std::size_t pages = (image.size() + kPageSize - 1) / kPageSize;
        const auto lock = vorn::ecsim::lockInProcessModel();
        std::size_t wrong = 0;
        std::size_t first = 0;
        for (std::size_t i = 0; i < pages * kPageSize; ++i) {
            const std::uint8_t expected = i < image.size() ? image[i] : 0xFF;
            if (model.flashChip().byteAt(static_cast<std::uint32_t>(i)) != expected && wrong++ == 0)
                first = i;
        }
        EXPECT_EQ(wrong, 0u) << "first wrong byte at " << first;
    }
    // Old firmware over the first pages: bytes that vary and differ from
    // every image's, as a chip that wraps would show them again.
    static std::vector<std::uint8_t> oldFirmware(std::size_t bytes)
    {
        std::vector<std::uint8_t> old = patternImage(bytes);
        for (std::uint8_t& byte : old)
            byte = static_cast<std::uint8_t>(~byte);
        return old;
    }
    void fillOldFirmware(std::size_t bytes)
    {
        const std::vector<std::uint8_t> old = oldFirmware(bytes);
        const auto lock = vorn::ecsim::lockInProcessModel();
        for (std::size_t i = 0; i < bytes; ++i)
            model.flashChip().setByteAt(static_cast<std::uint32_t>(i), old[i]);
    }
    bool holdsOldFirmware(std::size_t bytes)
    {
        const std::vector<std::uint8_t> old = oldFirmware(bytes);
        const auto lock = vorn::ecsim::lockInProcessModel();
        for (std::size_t i = 0; i < bytes; ++i) {
            if (model.flashChip().byteAt(static_cast<std::uint32_t>(i)) != old[i])
                return false;
        }
        return true;
    }
    void setIdentity(const Identity& identity)
    {
        run("reset");
        run(std::string("spi-id ") + identity.jedec);
        run(std::string("spi-legacy-id ") + identity.legacy);
        resetEngine();
    }
    std::size_t countOpcode(std::uint8_t opcode)
    {
        const std::vector<std::uint8_t> opcodes = spiOpcodes();
        return static_cast<std::size_t>(std::count(opcodes.begin(), opcodes.end(), opcode));
    }
    void expectNothingWritten()
    {
        for (const std::uint8_t opcode : {0x01, 0x02, 0x52, 0xAD, 0xAF, 0xD7, 0xD8})
            EXPECT_EQ(countOpcode(opcode), 0u) << std::hex << int(opcode);
    }
    std::vector<std::uint8_t> chipBytes(std::size_t bytes)
    {
        std::vector<std::uint8_t> held(bytes);
        const auto lock = vorn::ecsim::lockInProcessModel();
        for (std::size_t i = 0; i < bytes; ++i)
            held[i] = model.flashChip().byteAt(static_cast<std::uint32_t>(i));
        return held;
    }
    void setChipBytes(const std::vector<std::uint8_t>& bytes)
    {
        const auto lock = vorn::ecsim::lockInProcessModel();
        for (std::size_t i = 0; i < bytes.size(); ++i)
            model.flashChip().setByteAt(static_cast<std::uint32_t>(i), bytes[i]);
    }
};


const Identity identities[] = {
    {"Winbond EF 40 14", "0xEF 0x40 0x14 0", "0 0 0 0", 0xD8, 2, 0x02, 1 << 20},
    {"Macronix C2 20 10", "0xC2 0x20 0x10 0", "0 0 0 0", 0xD8, 2, 0x02, 1 << 16},
    {"Macronix C2 20 16", "0xC2 0x20 0x16 0", "0 0 0 0", 0xD8, 2, 0x02, 1 << 22},
    {"SST by JEDEC 8E", "0xBF 0x25 0x8E 0", "0 0 0 0", 0xD8, 2, 0xAD, 0},
    {"SST by JEDEC 41", "0xBF 0x25 0x41 0", "0 0 0 0", 0xD8, 2, 0xAD, 0},
    {"SST by legacy read", "0 0 0 0", "0xBF 0x8D 0xBF 0x8D", 0x52, 2, 0xAF, 0},
    {"other by legacy read", "0 0 0 0", "0x9D 0x7C 0x9D 0x7C", 0xD8, 3, 0x02, 0},
    {"maker FF", "0xFF 0xFF 0xFF 0xFF", "0 0 0 0", 0xD7, 64, 0xAD, 0},
    // No maker, whatever its third byte says.
    {"maker FF with 10", "0xFF 0xFF 0x10 0xFF", "0 0 0 0", 0xD7, 64, 0xAD, 0},
    {"GigaDevice C8 40 14", "0xC8 0x40 0x14 0", "0 0 0 0", 0xD8, 2, 0x02, 1 << 20},
    // 32 MiB, beyond the three-byte addresses: no image is larger.
    {"Winbond EF 40 19", "0xEF 0x40 0x19 0", "0 0 0 0", 0xD8, 2, 0x02, std::size_t{1} << 25},
    // A third byte that is no capacity code, and codes whose power would not fit any count.
    {"unknown 1F 47 01", "0x1F 0x47 0x01 0", "0 0 0 0", 0xD8, 2, 0x02, 0},
    {"unknown EF 40 40", "0xEF 0x40 0x40 0", "0 0 0 0", 0xD8, 2, 0x02, 0},
    {"unknown EF 40 FE", "0xEF 0x40 0xFE 0", "0 0 0 0", 0xD8, 2, 0x02, 0},
};

} // namespace

TEST_F(PageOperations, EveryIdentityErasesProgramsAndVerifiesByteExact)
{
    // The odd size programs the 0xFF fill behind it where words are programmed.
    const std::size_t sizes[] = {100, 65536, 65537, 128 * 1024, 200 * 1000, 70001};
    for (const Identity& identity : identities) {
        for (const std::size_t size : sizes) {
            SCOPED_TRACE(std::string(identity.name) + ", " + std::to_string(size) + " bytes");
            setIdentity(identity);
            fillOldFirmware(size + 1000);
            const std::vector<std::uint8_t> image = patternImage(size);
            const auto outcome = flashImage(writeImage(folder, image));
            EXPECT_TRUE(outcome.entered);
            EXPECT_FALSE(model.flashMode().active);
            if (identity.capacity != 0 && size > identity.capacity) {
                // Refused after the identity, before any erase: the old firmware stays.
                EXPECT_FALSE(outcome.passed);
                EXPECT_EQ(outcome.pages, 0);
                EXPECT_EQ(countOpcode(identity.eraseOpcode), 0u);
                EXPECT_TRUE(holdsOldFirmware(size + 1000));
                continue;
            }
            const int pages = static_cast<int>((size + kPageSize - 1) / kPageSize);
            EXPECT_TRUE(outcome.passed);
            EXPECT_EQ(outcome.pages, pages);
            EXPECT_EQ(outcome.blankFailures + outcome.verifyFailures, 0);
            EXPECT_FALSE(outcome.timedOut);
            expectFlashHolds(image);
            EXPECT_EQ(countOpcode(identity.eraseOpcode), identity.erasesPerPage * pages);
            EXPECT_GT(countOpcode(identity.programOpcode), 0u);
            for (const auto& t : spiLog()) {
                // The GigaDevice step's second status write is refused by any chip: it has no write enable.
                if (t.opcode != 0x01) {
                    EXPECT_FALSE(t.refused) << std::hex << int(t.opcode) << " at " << t.address;
                }
            }
            EXPECT_EQ(protocolErrors(), 0u);
            EXPECT_EQ(counters().other.reads + counters().other.writes, 0u);
        }
    }
}

TEST_F(PageOperations, AChipSeenToWrapIsRefusedAndOneThatCannotTellFailsByItsReadBack)
{
    for (const Identity& identity : identities) {
        // Only a chip whose identity states no capacity is read for a wrap.
        if (identity.capacity != 0)
            continue;
        SCOPED_TRACE(identity.name);
        // Old firmware on a 64 KiB chip shows again at 64 KiB: refused, the chip only read.
        setIdentity(identity);
        run("spi-size 65536");
        fillOldFirmware(kPageSize);
        auto outcome = flashImage(writeImage(folder, patternImage(2 * kPageSize)));
        EXPECT_FALSE(outcome.passed);
        EXPECT_EQ(outcome.pages, 0);
        expectNothingWritten();
        EXPECT_TRUE(holdsOldFirmware(kPageSize));
        // Blank, it cannot tell: the flash goes ahead, and the second page that
        // overwrote the first fails the read-back of them all.
        setIdentity(identity);
        run("spi-size 65536");
        outcome = flashImage(writeImage(folder, patternImage(2 * kPageSize)));
        EXPECT_EQ(std::count(outcome.steps.begin(), outcome.steps.end(), FlashStep::PageDone), 2);
        EXPECT_EQ(outcome.verifyFailures, 1);
        EXPECT_FALSE(outcome.passed);
    }
}

TEST_F(PageOperations, AnImageOfAlikeBanksFlashesAgainAndOnlyAChipTrulySmallerRefusesIt)
{
    // Firmware with a backup bank: its 64 KiB banks are alike, and so are the
    // pages of the chip that holds it.
    struct Case {
        const char* name;
        const char* jedec;
        std::uint32_t chipSize;
        bool statesCapacity;
    };
    const Case cases[] = {
        {"EF 40 14 on 1 MiB", "0xEF 0x40 0x14 0", 1u << 20, true},
        {"SST by JEDEC 8E on 1 MiB", "0xBF 0x25 0x8E 0", 1u << 20, false},
        {"maker FF on 1 MiB", "0xFF 0xFF 0xFF 0xFF", 1u << 20, false},
        // Smaller than the image: by the capacity stated, or by page 0 read again all the way up.
        {"EF 40 10 on 64 KiB", "0xEF 0x40 0x10 0", 1u << 16, true},
        {"SST by JEDEC 8E on 64 KiB", "0xBF 0x25 0x8E 0", 1u << 16, false},
        {"maker FF on 64 KiB", "0xFF 0xFF 0xFF 0xFF", 1u << 16, false},
    };
    const std::vector<std::uint8_t> bank = patternImage(kPageSize);
    for (const Case& c : cases) {
        for (const std::size_t banks : {2, 4}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(banks) + " alike banks");
            std::vector<std::uint8_t> image;
            for (std::size_t i = 0; i < banks; ++i)
                image.insert(image.end(), bank.begin(), bank.end());
            const std::string path = writeImage(folder, image);
            run("reset");
            run(std::string("spi-id ") + c.jedec);
            run("spi-size " + std::to_string(c.chipSize));
            resetEngine();
            if (image.size() > c.chipSize) {
                // The chip holds what it can of the image: its one bank.
                setChipBytes(bank);
                const auto outcome = flashImage(path);
                EXPECT_FALSE(outcome.passed);
                EXPECT_EQ(outcome.pages, 0);
                expectNothingWritten();
                EXPECT_EQ(chipBytes(c.chipSize), bank);
                continue;
            }
            // Over old firmware, then over the chip that holds the image.
            fillOldFirmware(image.size() + 1000);
            for (const char* pass : {"first", "again"}) {
                SCOPED_TRACE(pass);
                clearObservations();
                const auto outcome = flashImage(path);
                EXPECT_TRUE(outcome.passed);
                EXPECT_EQ(outcome.pages, static_cast<int>(banks));
                expectFlashHolds(image);
                const std::vector<std::uint8_t> opcodes = spiOpcodes();
                const auto erase = std::find_if(opcodes.begin(), opcodes.end(),
                                                [](std::uint8_t o) { return o == 0xD8 || o == 0xD7; });
                // A stated capacity decides alone: nothing is read before the first erase.
                if (c.statesCapacity) {
                    EXPECT_EQ(std::count(opcodes.begin(), erase, 0x0B), 0);
                }
            }
        }
    }
}

TEST_F(PageOperations, ARunErasesByTheIdentityItReadsItself)
{
    // A run on a chip known by the legacy read, then one on a chip that answers the JEDEC read.
    for (const Identity& before : {identities[5], identities[6]}) {
        SCOPED_TRACE(before.name);
        run("reset");
        resetEngine();
        run(std::string("spi-id ") + before.jedec);
        run(std::string("spi-legacy-id ") + before.legacy);
        ASSERT_TRUE(flashImage(writeImage(folder, patternImage(5000))).passed);
        run(std::string("spi-id ") + identities[0].jedec);
        clearObservations();
        ASSERT_TRUE(flashImage(writeImage(folder, patternImage(5000))).passed);
        // Two 64 KiB erases: neither the other's 32 KiB erases nor a third one.
        EXPECT_EQ(countOpcode(0xD8), 2u);
        EXPECT_EQ(countOpcode(0x52), 0u);
    }
}

TEST_F(PageOperations, PageProgramsComeInThePiecesTheIdentityCallsFor)
{
    struct Case { const char* jedec; std::uint32_t piece; };
    for (const Case c : {Case{"0xEF 0x40 0x14 0", 256}, Case{"0xC2 0x20 0x10 0", 32}}) {
        SCOPED_TRACE(c.jedec);
        run("reset");
        run(std::string("spi-id ") + c.jedec);
        resetEngine();
        flashImage(writeImage(folder, patternImage(1000)));
        std::vector<std::uint32_t> addresses;
        for (const auto& t : spiLog()) {
            if (t.opcode == 0x02) {
                addresses.push_back(t.address);
                EXPECT_EQ(t.bytesOut, 3 + std::min<std::uint32_t>(c.piece, 1000 - t.address));
            }
        }
        ASSERT_EQ(addresses.size(), (1000 + c.piece - 1) / c.piece);
        for (std::size_t i = 0; i < addresses.size(); ++i)
            EXPECT_EQ(addresses[i], i * c.piece);
    }
}

TEST_F(PageOperations, FilePagesAreFilledWith0xFFBehindTheImage)
{
    std::vector<std::uint8_t> low(kHalfPageSize), high(kHalfPageSize);
    pageBufferLow = low.data();
    pageBufferHigh = high.data();
    for (const std::size_t size : {std::size_t{100}, std::size_t{65536}}) {
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> image = patternImage(size);
        firmwareFile = OpenImageFile(writeImage(folder, image));
        ASSERT_EQ(LoadImage(), ImageLoad::Whole);
        pagesRead = 0;
        ASSERT_TRUE(ReadFilePage());
        EXPECT_EQ(pagesRead, 1);
        for (std::size_t i = 0; i < kPageSize; ++i) {
            const std::uint8_t held = i < kHalfPageSize ? low[i] : high[i - kHalfPageSize];
            ASSERT_EQ(held, i < size ? image[i] : 0xFF) << i;
        }
        EXPECT_FALSE(ReadFilePage());
        EXPECT_EQ(pagesRead, 1);
        CloseImage();
    }
}

TEST_F(PageOperations, VerifyStopsAtTheFirstMismatchAfterSummingIt)
{
    run("spi-bit-flip 40000");
    const std::vector<std::uint8_t> image = patternImage(65536);
    const auto outcome = flashImage(writeImage(folder, image));
    EXPECT_EQ(outcome.verifyFailures, 1);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i <= 40000; ++i)
        sum += i == 40000 ? image[i] ^ 0x01 : image[i];
    EXPECT_EQ(romChecksum, sum);
}

TEST_F(PageOperations, AnIgnoredEraseFailsTheBlankCheck)
{
    fillOldFirmware(kPageSize);
    run("spi-erase-ignored on");
    const auto outcome = flashImage(writeImage(folder, patternImage(5000)));
    EXPECT_EQ(outcome.blankFailures, 1);
    EXPECT_EQ(countOpcode(0x02), 0u); // nothing programmed over old firmware
}

TEST_F(PageOperations, ABlankCheckReadsOnlyUpToTheEndOfTheImage)
{
    const auto outcome = flashImage(writeImage(folder, patternImage(200 * 1024)));
    EXPECT_EQ(outcome.pages, 4);
    std::vector<std::uint32_t> blankReads;
    bool afterErase = false;
    for (const auto& t : spiLog()) {
        if (t.opcode == 0xD8)
            afterErase = true;
        else if (t.opcode == 0x0B && afterErase) {
            blankReads.push_back(t.bytesIn);
            afterErase = false;
        }
    }
    EXPECT_EQ(blankReads, (std::vector<std::uint32_t>{65536, 65536, 65536, 8192}));
}

TEST_F(PageOperations, ReadBackCopiesTheFlashIntoLoadRom)
{
    const std::vector<std::uint8_t> image = patternImage(3000);
    flashImage(writeImage(folder, image));
    const std::string previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::uint8_t answer = 0;
    ASSERT_TRUE(EnterFlashMode(answer));
    OpenReadBackFile();
    ASSERT_TRUE(readBackOpen);
    romChecksum = 0;
    EXPECT_TRUE(ReadBackPage(0, 0, 0));
    CloseReadBackFile();
    WriteEcCommand(0xFC);
    std::ifstream file("LoadRom.bin", std::ios::binary);
    const std::vector<std::uint8_t> copy((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::current_path(previous);
    ASSERT_EQ(copy.size(), kPageSize);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), copy.begin()));
    EXPECT_TRUE(std::all_of(copy.begin() + 3000, copy.end(), [](std::uint8_t b) { return b == 0xFF; }));
}

TEST_F(PageOperations, ADeadEcFailsThePageWithinBoundedTime)
{
    struct Case { const char* knob; std::int64_t limitMs; };
    // IBF stuck: each wait gives up after a second; a chip busy for ever: the poll after fifteen.
    for (const Case c : {Case{"ibf-stuck on", 3000}, Case{"spi-busy-stuck on", 20000}}) {
        SCOPED_TRACE(c.knob);
        run("reset");
        resetEngine();
        std::uint8_t answer = 0;
        ASSERT_TRUE(EnterFlashMode(answer));
        SpiReadId();
        std::vector<std::uint8_t> low(kHalfPageSize, 0x5A), high(kHalfPageSize, 0x5A);
        pageBufferLow = low.data();
        pageBufferHigh = high.data();
        firmwareSize = kPageSize;
        bytesProgrammed = 0;
        pagesRead = 1;
        run(c.knob);
        const std::int64_t before = clock.now();
        ProgramFlashPage(0, 0, 0);
        EXPECT_FALSE(VerifyPage(0, 0, 0));
        EXPECT_TRUE(EcTimedOut());
        EXPECT_LT(clock.now() - before, c.limitMs);
        pageBufferLow = pageBufferHigh = nullptr;
    }
}

TEST(FirmwareSize, ImagesBeyond256PagesAreRefused)
{
    EXPECT_TRUE(FirmwareSizeAllowed(256ull * 65536));
    EXPECT_FALSE(FirmwareSizeAllowed(256ull * 65536 + 1));
}
