// The Super I/O configuration space, the chip identity, the BRAM banks and
// the version texts from BRAM and from EC memory.
#include "EngineFixture.h"

#include "engine/FlashEngine.h"

#include <fstream>

using namespace flasko;
using flasko::test::EngineFixture;
using vorn::ecsim::PortAccess;

namespace {

// Drives the engine's Super I/O, BRAM and EC memory reads against a simulated EC. Each test puts
// values into the simulator with run(), calls an engine function and compares the result; where
// the path matters, it also checks the recorded port accesses or the counters. The index port and
// the BRAM bank are chosen by separate calls, and later reads depend on them.
class SuperIoAccess : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // While this flag is false, ReadSioRegister returns 0 without a port access, so the tests
        // here need it set.
        portDriverReady = true;
    }
};

} // namespace

TEST_F(SuperIoAccess, ChipIdThroughEitherIndexPortWithItsOwnKey)
{
    struct Case { std::uint16_t index; std::uint8_t lastKey; };
    for (const Case c : {Case{0x2E, 0x55}, Case{0x4E, 0xAA}}) {
        SCOPED_TRACE(c.index);
        // The key is compared at the start of the trace, so accesses left from the 0x2E pass would
        // fail the 0x4E pass.
        run("reset");
        run("sio-port " + std::to_string(c.index));
        run("sio-chip-id 0x1234");
        SetSioIndexPort(c.index);
        EXPECT_EQ(ReadChipId(), 0x1234);
        const std::vector<PortAccess> trace = portTrace();
        // Guards the copy below, which would run past the end of a shorter trace.
        ASSERT_GE(trace.size(), 4u);
        const std::vector<PortAccess> key(trace.begin(), trace.begin() + 4);
        const std::uint16_t i = c.index;
        EXPECT_EQ(key, (std::vector<PortAccess>{{i, true, 0x87}, {i, true, 0x01}, {i, true, 0x55},
                                                {i, true, c.lastKey}}));
        // Only the index port and the data port above it may be touched, such as 0x2E and 0x2F.
        for (const PortAccess& access : trace)
            EXPECT_TRUE(access.port == i || access.port == i + 1) << access.port;
        EXPECT_EQ(counters().other.reads + counters().other.writes, 0u);
    }
}

TEST_F(SuperIoAccess, ReadSioRegisterWithoutTheDriverTouchesNoPort)
{
    portDriverReady = false;
    EXPECT_EQ(ReadSioRegister(0x20), 0);
    EXPECT_TRUE(portTrace().empty());
}

TEST_F(SuperIoAccess, BramBytesOfTheChosenBankAndNoPortForABankNeverSetUp)
{
    run("bram-base 1 0x0290");
    // Both banks hold a different byte at the same offset, so a read from the wrong bank shows.
    run("bram 0 0x20 0x11");
    run("bram 1 0x20 0x22");
    EXPECT_EQ(ReadBramByte(0x20), 0x11);
    SelectBramBank(1);
    clearObservations();
    EXPECT_EQ(ReadBramByte(0x20), 0x22);
    const std::vector<PortAccess> trace = portTrace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), PortAccess{0x2E, true, 0x62}), trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), PortAccess{0x2E, true, 0x63}), trace.end());
    // The byte itself is read last, at the bank's base plus one: 0x0290 + 1 = 0x0291.
    EXPECT_EQ(trace.back(), (PortAccess{0x0291, false, 0x22}));

    // Either base marks the bank as not set up: the read gives 0xFF and stays on the configuration
    // pair.
    for (const char* base : {"0", "0xFFFF"}) {
        SCOPED_TRACE(base);
        run(std::string("bram-base 1 ") + base);
        clearObservations();
        EXPECT_EQ(ReadBramByte(0x20), 0xFF);
        for (const PortAccess& access : portTrace())
            EXPECT_TRUE(access.port == 0x2E || access.port == 0x2F) << access.port;
    }
}

TEST_F(SuperIoAccess, VersionTextsFromBram)
{
    // Character codes for "1.02A", which come back separated by blanks.
    const std::uint8_t bytes[] = {0x31, 0x2E, 0x30, 0x32, 0x41};
    for (int i = 0; i < 5; ++i)
        run("bram 0 " + std::to_string(0x40 + i) + " " + std::to_string(bytes[i]));
    EXPECT_EQ(ReadBramVersion(0x40, 5, false), "1 . 0 2 A");
    run("bram 0 0x40 2");
    run("bram 0 0x41 7");
    EXPECT_EQ(ReadBramVersion(0x40, 2, false), "2.7");
    // With the flag set, the last byte is appended as a raw character, without a dot.
    EXPECT_EQ(ReadBramVersion(0x40, 2, true), std::string("2") + '\x07');
}

TEST_F(SuperIoAccess, VersionTextsFromEcMemory)
{
    run("ec-ram 0x10 1");
    run("ec-ram 0x11 0x2B");
    run("ec-ram 0x12 9");
    run("ec-ram 0x20 0x0A");
    run("ec-ram 0x21 0x1F");
    // Three bytes from 0xFF wrap around to 0x00 and 0x01, giving "255.0.1".
    run("ec-ram 0xFF 0xFF");
    run("ec-ram 0x00 0x00");
    run("ec-ram 0x01 0x01");
    struct Case { bool hex; std::uint8_t address; int count; const char* text; };
    // 0x2B prints as 43 or 2B, hex has no leading zero, and a count of 0 reads two bytes.
    const Case cases[] = {
        {false, 0x10, 2, "1.43"}, {true, 0x10, 2, "1.2B"}, {false, 0x10, 0, "1.43"},
        {false, 0x10, 3, "1.43.9"}, {true, 0x10, 3, "1.43.9"}, {false, 0x20, 1, "10"},
        {true, 0x20, 1, "A"}, {true, 0x21, 1, "1F"}, {false, 0xFF, 3, "255.0.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadEcVersion(c.hex, c.address, c.count), c.text) << int(c.address) << " " << c.count;
    EXPECT_EQ(protocolErrors(), 0u);
}

// The simulated PC that scripts/run starts answers what the installed
// "uiset.ini" reads: the chip through the Super I/O pair 0x4E/0x4F ("IO=1"),
// the firmware version from EC memory at 0x07, three bytes ("BRAM Start
// index=0x7", "Read BYTES=3", "Read Method=0").
TEST_F(SuperIoAccess, TheDefaultSimulatedPcAnswersTheInstalledSettings)
{
    std::ifstream scenario(DEFAULT_SCENARIO);
    ASSERT_TRUE(scenario) << DEFAULT_SCENARIO;
    for (std::string line; std::getline(scenario, line);)
        run(line);
    SetSioIndexPort(0x4E);
    EXPECT_EQ(ReadChipId(), 0x5570);
    EXPECT_EQ(ReadEcVersion(false, 0x07, 3), "2.14.1");
    // The 16-bit id takes two byte reads, so the version read adds none.
    EXPECT_EQ(counters().superIo.reads, 2u);
    EXPECT_EQ(protocolErrors(), 0u);
}
