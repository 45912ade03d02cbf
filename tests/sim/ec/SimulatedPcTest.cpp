// The simulated PC around the EC: the firmware image whose version the EC
// runs after a power cycle, what a power cycle keeps and what it ends, and
// the verbs of the PC's BIOS and EC versions.
#include "ec/EcModel.h"
#include "ec/FirmwareImage.h"
#include "ec/ScenarioState.h"
#include "ec/ScenarioVerbs.h"
#include "ecmap/EcRegisterMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

using namespace vorn::ecsim;

namespace {

// Builds the one-line text header that goes before the payload: marker, version, payload size and
// the sum of its bytes. For version 2.15.1 and payload "AB" the line ends in "2.15.1 2 131", since
// 65 + 66 = 131. Bytes are added as unsigned, because a signed char from 0x80 up would lower the
// sum.
std::string header(const std::string& version, const std::string& payload)
{
    unsigned sum = 0;
    for (const char c : payload)
        sum += static_cast<unsigned char>(c);
    return "VORN-EC-FIRMWARE " + version + " " + std::to_string(payload.size()) + " " + std::to_string(sum)
        + "\n";
}

// Puts the image in the chip from offset 0, byte by byte and without SPI commands, so no write
// enable or erase is needed. Bytes past the image keep their old value.
void flash(EcModel& model, const std::string& image)
{
    for (std::size_t i = 0; i < image.size(); ++i)
        model.flashChip().setByteAt(static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(image[i]));
}

// Runs a verb that has to succeed and returns its lines. The failure text, with its front(), is
// evaluated only on a refusal, so a verb that answers with no lines is fine here.
std::vector<std::string> answer(EcModel& model, const std::string& line)
{
    const VerbAnswer reply = runVerb(model, line);
    EXPECT_TRUE(reply.ok) << line << ": " << reply.lines.front();
    return reply.lines;
}

} // namespace

TEST(FirmwareImage, TheEcRunsOnlyAnImageThatChecks)
{
    const std::string payload = "two pages of firmware, in short";
    const std::string good = header("2.15.1", payload) + payload;
    std::string flipped = good;
    // Turns the final 't' (0x74) into 'u' (0x75): the size still fits, but the sum is one too
    // high.
    flipped.back() ^= 0x01;
    struct Case { const char* what; std::string image; bool runs; };
    // Apart from the first, each image breaks one thing the check relies on. The marker is 16
    // characters long, so substr(16) keeps the rest of the header unchanged, and " more" adds a
    // fifth word before the newline.
    const Case cases[] = {
        {"a whole image", good, true},
        {"a bit flipped in the payload", flipped, false},
        {"the payload cut short", good.substr(0, good.size() - 1), false},
        {"another marker", "VORN-EC-FIRMWARX" + good.substr(16), false},
        {"a version part over 255", header("2.256.1", payload) + payload, false},
        {"a version of two parts", header("2.15", payload) + payload, false},
        {"a word more", good.substr(0, good.find('\n')) + " more\n" + payload, false},
        {"a size beyond the chip", "VORN-EC-FIRMWARE 2.15.1 99999999 0\n", false},
        {"a chip never flashed", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new model for each case keeps bytes of a longer image from completing a shorter one,
        // such as the payload cut by one byte.
        EcModel model;
        flash(model, c.image);
        const auto version = imageVersion(model.flashChip());
        ASSERT_EQ(version.has_value(), c.runs);
        if (c.runs) {
            EXPECT_EQ(versionText(*version), "2.15.1");
        }
    }
}

TEST(SimulatedPc, APowerCycleRunsTheFlashedFirmwareAndKeepsTheMachinesState)
{
    EcModel model;
    for (const char* line : {"ec-version 2.14.1", "sio-port 0x4E", "attach 4 1 0 5", "pc battery 33",
                             "ec-ports 0x3F6 0x3F2", "spi-bit-flip 0x40"})
        answer(model, line);
    // The header for this payload gives size 5000 and sum 450000, as 0x5A is 90.
    const std::string payload(5000, '\x5A');
    const std::string image = header("2.15.1", payload) + payload;
    flash(model, image);
    // These two are set by hand so that the power cycle has something to end. The index port,
    // command port, accessory, battery and knob set above have to outlive it.
    model.flashMode().active = true;
    model.superIo().state().configMode = true;

    EXPECT_EQ(answer(model, "power-cycle"), std::vector<std::string>{"runs 2.15.1 from its flash"});
    EXPECT_EQ(answer(model, "ec-version"), std::vector<std::string>{"2.15.1"});
    EXPECT_FALSE(model.flashMode().active) << "flash mode ends with the power";
    EXPECT_FALSE(model.superIo().state().configMode);
    EXPECT_EQ(model.superIo().state().indexPort, 0x4E);
    EXPECT_EQ(model.host().state().secondCommandPort, 0x3F6);
    EXPECT_EQ(model.xdata().attachedCode(), 4);
    EXPECT_EQ(model.xdata().peek(vornDeviceInfos::ec::XEC_BATTERY_NUM), 33);
    EXPECT_EQ(model.knobs().flash.bitFlipOffset, 0x40) << "knobs belong to the test run";
    // Running the image must not alter it, so each byte is compared and the first difference ends
    // the test.
    for (std::size_t i = 0; i < image.size(); ++i)
        ASSERT_EQ(model.flashChip().byteAt(static_cast<std::uint32_t>(i)), static_cast<std::uint8_t>(image[i]))
            << "at " << i;

    // A flash that failed leaves an image that does not check: the EC goes on as it was.
    model.flashChip().setByteAt(static_cast<std::uint32_t>(image.size() - 1), 0x00);
    // With the last payload byte changed from 0x5A to 0, the sum is 90 short of the header's.
    // Version 2.15.7 differs from the 2.15.1 in that header, so the answer shows which one the EC
    // kept.
    answer(model, "ec-version 2.15.7");
    EXPECT_EQ(answer(model, "power-cycle"),
              std::vector<std::string>{"runs 2.15.7 as before: its flash holds no image that checks"});
}

TEST(SimulatedPc, TheBiosAndEcVersionsAreSetReadAndSaved)
{
    EcModel model;
    EXPECT_EQ(answer(model, "bios-version"), std::vector<std::string>{""});
    EXPECT_EQ(answer(model, "ec-version"), std::vector<std::string>{"0.0.0"});
    answer(model, "bios-version P6203 V1.07");
    answer(model, "ec-version 2.14.1");
    EXPECT_EQ(answer(model, "bios-version"), std::vector<std::string>{"P6203 V1.07"});
    // The EC version needs exactly three numbers from 0 to 255, and the BIOS version has a length
    // limit. The saved state is taken after these refusals, so the rebuilt model also shows that
    // they changed nothing.
    for (const char* refused : {"ec-version 2.14", "ec-version 2.14.256", "ec-version two", "ec-version 2.-1.0",
                                "bios-version 0123456789012345678901234567890123456789012345678901234567890123"})
        EXPECT_FALSE(runVerb(model, refused).ok) << refused;

    const std::vector<std::string> saved = stateAsVerbs(model);
    // The version contains a space, so the verb has to take the rest of the line as one value,
    // both when set and when replayed.
    EXPECT_NE(std::find(saved.begin(), saved.end(), "bios-version P6203 V1.07"), saved.end());
    EcModel rebuilt;
    for (const std::string& line : saved)
        answer(rebuilt, line);
    EXPECT_EQ(answer(rebuilt, "bios-version"), std::vector<std::string>{"P6203 V1.07"});
    EXPECT_EQ(answer(rebuilt, "ec-version"), std::vector<std::string>{"2.14.1"});
    answer(rebuilt, "reset");
    EXPECT_EQ(answer(rebuilt, "bios-version"), std::vector<std::string>{""});
}

// What scripts/run starts with stays within what the pages take: a value
// outside puts a slider at its end and shows what no EC reports.
TEST(SimulatedPc, TheDefaultScenarioHoldsEveryValueWithinItsRange)
{
    EcModel model;
    std::ifstream scenario(DEFAULT_SCENARIO);
    ASSERT_TRUE(scenario) << DEFAULT_SCENARIO;
    ASSERT_TRUE(runScript(model, scenario).ok);
    // Each verb ends in a space so that the value starts right after the prefix: "accessory 4
    // battery 64" leaves "64". Both limits are allowed values.
    const struct {
        std::string verb;
        int low;
        int high;
    } ranges[] = {
        {"accessory 4 battery ", 0, 100},
        // The Zuno settings panel's brightness slider (the Zuno page's own starts lower).
        {"accessory 4 zuno-led ", 10, 100},
    };
    const std::vector<std::string> state = stateAsVerbs(model);
    for (const auto& range : ranges) {
        const auto line = std::find_if(state.begin(), state.end(),
                                       [&](const std::string& verb) { return verb.rfind(range.verb, 0) == 0; });
        // A scenario that no longer sets the value fails here, and the end iterator is never
        // dereferenced below.
        ASSERT_NE(line, state.end()) << range.verb;
        // Base 0 reads decimal as well as 0x notation, so "0x40" gives 64.
        const int value = std::stoi(line->substr(range.verb.size()), nullptr, 0);
        EXPECT_GE(value, range.low) << *line;
        EXPECT_LE(value, range.high) << *line;
    }
}
