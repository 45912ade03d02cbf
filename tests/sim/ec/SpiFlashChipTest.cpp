// The simulated SPI flash chip on its own: what a write needs (write enable,
// no protection, an idle chip), page programs that wrap in their page, bits
// that programming only clears, auto-increment programming and the erases.
#include "ec/EcModel.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace vorn::ecsim;

namespace {

class SpiFlashChipTest : public ::testing::Test {
protected:
    SpiFlashChip& chip() { return model.flashChip(); }
    // One transaction: opcode, bytes out, then `reads` bytes in; the last byte read.
    std::uint8_t transaction(std::uint8_t opcode, std::initializer_list<std::uint8_t> out, int reads = 0)
    {
        chip().select();
        chip().opcode(opcode);
        for (std::uint8_t byte : out)
            chip().shiftOut(byte);
        std::uint8_t last = 0xFF;
        for (int i = 0; i < reads; ++i)
            last = chip().shiftIn();
        chip().deselect();
        return last;
    }
    void waitReady()
    {
        while (transaction(0x05, {}, 1) & 0x01) {
        }
    }
    bool lastRefused() const { return model.observation().spi.entries().back().refused; }

    EcModel model;
};

} // namespace

TEST_F(SpiFlashChipTest, WritesNeedTheLatchAnIdleChipAndNoProtection)
{
    transaction(0x02, {0x00, 0x10, 0x00, 0x12});
    EXPECT_TRUE(lastRefused());
    EXPECT_EQ(chip().byteAt(0x1000), 0xFF);

    transaction(0x06, {});
    EXPECT_EQ(transaction(0x05, {}, 1), 0x02);
    transaction(0x02, {0x00, 0x10, 0x00, 0x12});
    EXPECT_FALSE(lastRefused());
    EXPECT_EQ(chip().byteAt(0x1000), 0x12);
    EXPECT_EQ(transaction(0x05, {}, 1) & 0x03, 0x01); // busy, the latch cleared
    transaction(0x06, {});
    EXPECT_TRUE(lastRefused()); // still busy
    waitReady();

    transaction(0x06, {});
    transaction(0x01, {0x0C});
    waitReady();
    transaction(0x06, {});
    transaction(0xD8, {0x00, 0x00, 0x00});
    EXPECT_TRUE(lastRefused());
    EXPECT_EQ(chip().byteAt(0x1000), 0x12);
}

TEST_F(SpiFlashChipTest, ProgrammingClearsBitsAndWrapsInItsPage)
{
    transaction(0x06, {});
    transaction(0x02, {0x00, 0x01, 0xFE, 0xF1, 0xF2, 0xF3});
    waitReady();
    EXPECT_EQ(chip().byteAt(0x01FE), 0xF1);
    EXPECT_EQ(chip().byteAt(0x01FF), 0xF2);
    EXPECT_EQ(chip().byteAt(0x0100), 0xF3); // wrapped to the page's start
    EXPECT_EQ(chip().byteAt(0x0200), 0xFF);
    transaction(0x06, {});
    transaction(0x02, {0x00, 0x01, 0xFE, 0x1F});
    waitReady();
    EXPECT_EQ(chip().byteAt(0x01FE), 0x11);
}

TEST_F(SpiFlashChipTest, AutoIncrementProgrammingUntilWriteDisable)
{
    transaction(0x06, {});
    transaction(0xAD, {0x00, 0x20, 0x00, 0xA1, 0xA2});
    waitReady();
    transaction(0xAD, {0xA3, 0xA4});
    waitReady();
    transaction(0xAD, {}); // an empty command changes nothing
    transaction(0x04, {});
    transaction(0xAD, {0x00, 0x20, 0x04, 0xA5, 0xA6}); // a new sequence needs a new write enable
    EXPECT_TRUE(lastRefused());
    const std::uint8_t expected[] = {0xA1, 0xA2, 0xA3, 0xA4, 0xFF};
    for (std::uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(chip().byteAt(0x2000 + i), expected[i]) << i;
}

TEST_F(SpiFlashChipTest, ErasesClearTheirAlignedBlock)
{
    for (std::uint32_t offset : {0x0000u, 0x03FFu, 0x0400u, 0x7FFFu, 0x8000u, 0xFFFFu, 0x10000u})
        chip().setByteAt(offset, 0x00);
    struct Case { std::uint8_t opcode; std::uint32_t erasedEnd; };
    for (const Case c : {Case{0xD7, 0x0400}, Case{0x52, 0x8000}, Case{0xD8, 0x10000}}) {
        transaction(0x06, {});
        transaction(c.opcode, {0x00, 0x00, 0x10}); // any address inside the first block
        waitReady();
        for (std::uint32_t offset : {0x0000u, 0x03FFu, 0x0400u, 0x7FFFu, 0x8000u, 0xFFFFu})
            EXPECT_EQ(chip().byteAt(offset), offset < c.erasedEnd ? 0xFF : 0x00) << std::hex << offset;
    }
    EXPECT_EQ(chip().byteAt(0x10000), 0x00);
}

TEST_F(SpiFlashChipTest, IdentitiesAndFastReadAnswerAsTheBytesCome)
{
    EXPECT_EQ(transaction(0x9F, {}, 3), 0x14);
    EXPECT_EQ(transaction(0xAB, {0, 0, 0}, 2), 0x13);
    chip().setByteAt(0x0102, 0x5A);
    EXPECT_EQ(transaction(0x0B, {0x00, 0x01, 0x00, 0x00}, 3), 0x5A);
}
