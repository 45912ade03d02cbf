// The faults of the flash interface as a flash tool meets them on its ports:
// a command byte taken late, an acknowledge offered late, an end of flash
// mode that is never taken, and a chip that stays busy once protected.
#include "ec/EcModel.h"
#include "ec/ScenarioVerbs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace vorn::ecsim;

namespace {

constexpr std::uint16_t kCommand = 0x3F4;
constexpr std::uint16_t kData = 0x3F0;
constexpr std::uint8_t kIbf = 0x02;
constexpr std::uint8_t kObf = 0x01;

class FlashFaults : public ::testing::Test {
protected:
    void run(const char* line) { ASSERT_TRUE(runVerb(model, line).ok) << line; }
    // Writes a command byte and polls until the EC has taken it; the polls it took.
    int send(std::uint8_t value, int limit = 1000)
    {
        model.writePort(kCommand, value);
        int polls = 0;
        while ((model.readPort(kCommand) & kIbf) && polls < limit)
            ++polls;
        return polls;
    }
    void enter()
    {
        send(0xDC);
        ASSERT_EQ(model.readPort(kCommand) & kObf, kObf);
        ASSERT_EQ(model.readPort(kData), 0x33);
    }

    EcModel model;
};

} // namespace

TEST_F(FlashFaults, ALateTakeHoldsIbfForItsTimeOnceThenTheByteCounts)
{
    enter();
    run("take-late 0x02 30");
    const auto start = std::chrono::steady_clock::now();
    model.writePort(kCommand, 0x01);
    model.writePort(kCommand, 0x02);
    while (model.readPort(kCommand) & kIbf)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    // The prefix was taken: the next byte is its payload, not the end of flash mode.
    EXPECT_EQ(send(0xFC), 0);
    EXPECT_TRUE(model.flashMode().active);
    EXPECT_EQ(send(0x02), 0); // once only
    EXPECT_EQ(send(0x05), 0);
    EXPECT_EQ(send(0xFC), 0);
    EXPECT_FALSE(model.flashMode().active);
}

TEST_F(FlashFaults, ALateAcknowledgeEntersFlashModeAtOnceAndShowsOnlyAfterItsPolls)
{
    run("ack-late 50");
    model.writePort(kCommand, 0xDC);
    EXPECT_TRUE(model.flashMode().active);
    int polls = 0;
    while (!(model.readPort(kCommand) & kObf) && polls < 1000)
        ++polls;
    EXPECT_EQ(polls, 50);
    EXPECT_EQ(model.readPort(kData), 0x33);
}

TEST_F(FlashFaults, AnEndThatIsNeverTakenKeepsFlashModeAndIbf)
{
    run("end-stuck on");
    enter();
    send(0xFC, 5000);
    EXPECT_EQ(model.readPort(kCommand) & kIbf, kIbf);
    EXPECT_TRUE(model.flashMode().active);
    EXPECT_TRUE(model.observation().flashModeEnds.entries().empty());
}

TEST_F(FlashFaults, AProtectedChipThatStaysBusy)
{
    run("spi-protect-busy on");
    SpiFlashChip& chip = model.flashChip();
    const auto status = [&chip] {
        chip.select();
        chip.opcode(0x05);
        const std::uint8_t value = chip.shiftIn();
        chip.deselect();
        return value;
    };
    const auto writeStatus = [&chip](std::uint8_t value) {
        chip.select();
        chip.opcode(0x06);
        chip.select();
        chip.opcode(0x01);
        chip.shiftOut(value);
        chip.deselect();
    };
    writeStatus(0x0C);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(status() & 0x01, 0x01) << i;
    run("spi-protect-busy off");
    while (status() & 0x01) {
    }
    EXPECT_EQ(status() & 0x3C, 0x0C);
}
