// The port driver and the EC handshake: the flash-mode entry and the probe
// with their one-second limits, the bounded waits, split ports.
#include "EngineFixture.h"

#include "engine/FlashEngine.h"

#include <cstdlib>

using namespace flasko;
using flasko::test::EngineFixture;
using vorn::ecsim::PortAccess;

namespace {

class Handshake : public EngineFixture {};

bool wrote(const std::vector<PortAccess>& trace, std::uint16_t port, std::uint8_t value)
{
    for (const PortAccess& access : trace) {
        if (access.write && access.port == port && access.value == value)
            return true;
    }
    return false;
}

} // namespace

TEST_F(Handshake, FlashModeEntryByTheAnswerTheEcGives)
{
    struct Case {
        const char* knobs;
        bool entered;
        std::uint8_t answer;
        bool aboutOneSecond; // whether the entry waited out its limit
    };
    const Case cases[] = {
        {"ack 0x33", true, 0x33, false},
        {"ack 0x34", false, 0x34, false},
        {"ack none", false, 0x00, true},       // the data port reads whatever it last held
        {"ibf-stuck on", false, 0xFF, true},   // the command still goes out after the second
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knobs);
        run("reset");
        run("take-polls 1");
        run("obf-polls 2");
        run(c.knobs);
        const std::int64_t before = clock.now();
        std::uint8_t answer = 0xAA;
        EXPECT_EQ(EnterFlashMode(answer), c.entered);
        if (std::string(c.knobs) != "ibf-stuck on") {
            EXPECT_EQ(answer, c.answer);
        }
        const std::int64_t waited = clock.now() - before;
        EXPECT_EQ(waited > 1000, c.aboutOneSecond) << waited;
        EXPECT_LT(waited, 3100);
        EXPECT_TRUE(wrote(portTrace(), 0x3F4, 0xDC));
    }
}

TEST_F(Handshake, ProbeIsTrueWhenTheEcTakesTheByteAndFalseAfterASecondWhenNot)
{
    EXPECT_TRUE(ProbeAcpiPort());
    run("probe-stuck on");
    const std::int64_t before = clock.now();
    EXPECT_FALSE(ProbeAcpiPort());
    EXPECT_GT(clock.now() - before, 1000);
    // IBF stays set before the next probe: it is still written after the second.
    clearObservations();
    EXPECT_FALSE(ProbeAcpiPort());
    EXPECT_TRUE(wrote(portTrace(), 0x3F4, 0x85));
}

TEST_F(Handshake, WaitsOnADeadEcGiveUpAfterAboutASecond)
{
    run("ibf-stuck on");
    const std::int64_t before = clock.now();
    EXPECT_FALSE(WriteEcCommand(0x01));
    EXPECT_TRUE(EcTimedOut());
    EXPECT_GT(clock.now() - before, 1000);
    EXPECT_LT(clock.now() - before, 1100);
    EXPECT_FALSE(wrote(portTrace(), 0x3F4, 0x01)); // nothing written over a full buffer

    run("ibf-stuck off");
    run("ack none");
    std::uint8_t answer = 0;
    EnterFlashMode(answer); // starts afresh
    EXPECT_FALSE(EcTimedOut());
    EXPECT_EQ(ReadEcData(), 0xFF);
    EXPECT_TRUE(EcTimedOut());
}

TEST_F(Handshake, SplitPortsKeepStatusAndCommandsOnOneAndDataOnTheOther)
{
    run("ec-ports 0x3F4 0x3F8");
    run("ec-ram 0x10 0x2B");
    ecDataPort = 0x3F8;
    EXPECT_TRUE(ProbeAcpiPort());
    EXPECT_EQ(ReadEcVersion(false, 0x10, 1), "43");
    for (const PortAccess& access : portTrace()) {
        const bool dataByte = access.port == 0x3F8;
        EXPECT_TRUE(access.port == 0x3F4 || dataByte) << access.port;
        // The address goes out and the answer comes in on the data port; all else on 0x3F4.
        if (dataByte) {
            EXPECT_TRUE(access.write ? access.value == 0x10 : access.value == 0x2B);
        }
    }
    EXPECT_EQ(protocolErrors(), 0u);
}

// The caller ends the tool, through its tear-down (the program's tests show it).
TEST(PortDriver, ALibraryThatCannotBeLoadedOrUsedIsRefusedWithoutEndingTheProcess)
{
    struct Case {
        const char* what;
        const char* path;
        const char* ports; // the library's port backend
    };
    const Case cases[] = {
        {"no such file", "/nonexistent/libinpoutx64.so", "inprocess"},
        {"a bare name", "libinpoutx64.so", "inprocess"},
        {"the port functions missing", INPOUT_WITHOUT_PORT_FUNCTIONS, "inprocess"},
        {"the library loads, its driver is not open", INPOUT_LIBRARY, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::setenv("VORN_PORTIO", c.ports, 1);
        portDriverReady = false;
        EXPECT_FALSE(LoadPortDriverFrom(c.path));
        EXPECT_FALSE(portDriverReady);
        EXPECT_EQ(PortIn(0x3F4), 0xFF); // nothing bound
    }
    ::setenv("VORN_PORTIO", "inprocess", 1);
}
