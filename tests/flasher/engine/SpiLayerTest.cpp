// The SPI flash command layer through the follow-mode bridge: the identity
// with its legacy fallback, the write enables of the makers, protection and
// the GigaDevice step, and the bounded status polls.
#include "EngineFixture.h"

#include "engine/FlashEngine.h"

#include <algorithm>
#include <chrono>
#include <thread>

using namespace flasko;
using flasko::test::EngineFixture;

namespace {

class SpiLayer : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        std::uint8_t answer = 0;
        ASSERT_TRUE(EnterFlashMode(answer));
    }
    std::vector<std::uint8_t> id() const { return {flashId[0], flashId[1], flashId[2], flashId[3]}; }
    std::vector<std::uint8_t> written()
    {
        std::vector<std::uint8_t> bytes;
        for (const vorn::ecsim::PortAccess& access : portTrace()) {
            if (access.write)
                bytes.push_back(access.value);
        }
        return bytes;
    }
};

} // namespace

TEST_F(SpiLayer, IdentityByJedecOrByTheLegacyRead)
{
    struct Case {
        const char* jedec;
        const char* legacy;
        std::vector<std::uint8_t> id;
        bool sst;
        bool other;
    };
    const Case cases[] = {
        {"0xEF 0x40 0x14 0x00", "0 0 0 0", {0xEF, 0x40, 0x14, 0x00}, false, false},
        {"0xBF 0x25 0x8E 0x00", "0 0 0 0", {0xBF, 0x25, 0x8E, 0x00}, false, false},
        {"0x00 0x00 0x00 0x00", "0xBF 0x8D 0xBF 0x8D", {0xBF, 0x8D, 0xBF, 0x8D}, true, false},
        {"0x00 0x00 0x00 0x00", "0x12 0x34 0x12 0x34", {0x12, 0x34, 0x12, 0x34}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jedec);
        resetEngine();
        run(std::string("spi-id ") + c.jedec);
        run(std::string("spi-legacy-id ") + c.legacy);
        SpiReadId();
        EXPECT_EQ(id(), c.id);
        EXPECT_EQ(legacySstId, c.sst);
        EXPECT_EQ(legacyOtherId, c.other);
    }
    EXPECT_EQ(protocolErrors(), 0u);
}

TEST_F(SpiLayer, MakerBfFollowsEveryWriteEnableWith0x50)
{
    for (const bool sst : {false, true}) {
        SCOPED_TRACE(sst);
        flashId[0] = sst ? 0xBF : 0xEF;
        clearObservations();
        SpiWriteEnable();
        SpiProtect();
        const std::vector<std::uint8_t> expected = sst
            ? std::vector<std::uint8_t>{0x05, 0x06, 0x50, 0x05, 0x05, 0x06, 0x05, 0x50, 0x01, 0x05}
            : std::vector<std::uint8_t>{0x05, 0x06, 0x05, 0x05, 0x06, 0x05, 0x01, 0x05};
        EXPECT_EQ(spiOpcodes(), expected);
    }
    EXPECT_EQ(model.flashChip().state().protectBits, 0x0C);
    SpiUnprotect();
    EXPECT_EQ(model.flashChip().state().protectBits, 0x00);
}

TEST_F(SpiLayer, ProtectOnABusyChipWaitsBeforeAndAfterItsWrite)
{
    run("spi-busy-polls 5");
    flashId[0] = 0xEF;
    SpiWriteEnable();
    SpiSelect(); // a 4 KiB erase would do; a status write keeps it busy the same way
    SpiCommand(0x01);
    SpiWriteByte(0x00);
    SpiDeselect();
    clearObservations();
    SpiProtect();
    const auto log = spiLog();
    ASSERT_FALSE(log.empty());
    // The first wait reads busy five times before the write enable goes out.
    EXPECT_EQ(log.front().opcode, 0x05);
    EXPECT_EQ(log.front().bytesIn, 6u);
    for (const auto& t : log)
        EXPECT_FALSE(t.refused) << int(t.opcode);
    EXPECT_EQ(log.back().opcode, 0x05);
    EXPECT_EQ(log.back().bytesIn, 6u);
    EXPECT_EQ(model.flashChip().state().protectBits, 0x0C);
}

TEST_F(SpiLayer, GigaDeviceStepOnlyForCapacity0x14)
{
    flashId[0] = 0xC8;
    flashId[2] = 0x13;
    clearObservations();
    FixupGigaDevicePage();
    EXPECT_TRUE(portTrace().empty());
    EXPECT_EQ(clock.slept(), 0);

    flashId[2] = 0x14;
    FixupGigaDevicePage();
    EXPECT_EQ(clock.slept(), 400);
    const std::vector<std::uint8_t> opcodes = spiOpcodes();
    EXPECT_EQ(std::count(opcodes.begin(), opcodes.end(), 0x01), 2);
    EXPECT_EQ(std::count(opcodes.begin(), opcodes.end(), 0x50), 1);
    EXPECT_EQ(model.flashChip().state().status2, 0x02);
}

TEST_F(SpiLayer, StatusPollsGiveUpAfterFifteenSeconds)
{
    struct Case { const char* knob; void (*operation)(); };
    const Case cases[] = {
        {"spi-busy-stuck on", SpiWaitReady},
        {"spi-wel stuck-clear", SpiWriteEnable},
        {"spi-wel stuck-set", SpiWriteDisable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knob);
        run("reset");
        std::uint8_t answer = 0;
        ASSERT_TRUE(EnterFlashMode(answer));
        run(c.knob);
        const std::int64_t before = clock.now();
        c.operation();
        EXPECT_TRUE(EcTimedOut());
        EXPECT_GT(clock.now() - before, 15000);
        EXPECT_LT(clock.now() - before, 16000);
        // Once given up, the layer sends nothing more; the end command still goes out.
        clearObservations();
        SpiWaitReady();
        EXPECT_TRUE(portTrace().empty());
        EXPECT_TRUE(WriteEcCommand(0xFC));
        EXPECT_FALSE(model.flashMode().active);
    }
}

TEST_F(SpiLayer, APrefixTakenLateGetsAFillerAsItsPayloadBeforeTheEnd)
{
    run("take-late 0x02 200");
    SpiSelect();
    SpiCommand(0x05);
    EXPECT_TRUE(EcTimedOut());
    // The engine's waits run on ticks and have given up; the EC takes the prefix in real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    clearObservations();
    EXPECT_TRUE(EndFlashMode(0xFC));
    EXPECT_EQ(written(), (std::vector<std::uint8_t>{0xFF, 0xFC}));
    EXPECT_FALSE(model.flashMode().active);
}

TEST_F(SpiLayer, AFillerThatCouldNotBeSentIsNotOwedInTheNextFlashMode)
{
    run("take-late 0x02 200");
    SpiSelect();
    SpiCommand(0x05);
    run("ibf-stuck on");
    EXPECT_FALSE(EndFlashMode(0xFC));
    // The EC restarted meanwhile; the next run, or a read-back, starts a flash mode of its own.
    run("reset");
    std::uint8_t answer = 0;
    ASSERT_TRUE(EnterFlashMode(answer));
    clearObservations();
    EXPECT_TRUE(EndFlashMode(0xFC));
    EXPECT_EQ(written(), (std::vector<std::uint8_t>{0xFC}));
    EXPECT_EQ(protocolErrors(), 0u);
}
