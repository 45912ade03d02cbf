// The line protocol of the simulated EC: answers, refusals of bad input, and
// the state as a scenario that rebuilds the same EC.
#include "HostSequence.h"

#include "ec/EcModel.h"
#include "ec/ScenarioState.h"
#include "ec/ScenarioVerbs.h"
#include "ecmap/EcRegisterMap.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace vorn::ecsim;
namespace ec = vornDeviceInfos::ec;

// The cases share one model and run in order, so an answer can depend on the verbs before it:
// attach 4 puts 4 in 0x06A6, and "charging 1" shows up as 2 in 0x06CC. Moving a case may change
// what later ones should expect.
TEST(ScenarioVerbs, VerbsAnswerWhatTheyRead)
{
    struct Case { const char* line; std::vector<std::string> answer; };
    const Case cases[] = {
        {"attach 4 1 0 5 2", {}},
        {"get 0x06A6", {"4"}},
        {"get 1702", {"4"}}, // decimal 1702 is 0x06A6
        {"get 08", {"0"}},   // a leading zero is still decimal
        {"accessory 4 versions", {"1 0 5"}},
        {"accessory 4 charging 1", {}},
        {"get 0x06CC", {"2"}},
        {"accessory 4 charging", {"1"}},
        {"eeprom 0x33", {"80"}},
        {"eeprom 0x33 0", {}},
        {"eeprom 51", {"0"}},
        {"pc battery 0x4C", {}},
        {"get 0x050F", {"76"}},
        {"   # a comment", {}},
        {"", {}},
        {"counters", {"0x6C reads 0 writes 0", "0x68 reads 0 writes 0", "other reads 0 writes 0",
                      "superio reads 0 writes 0"}},
        {"gpu-states", {}},
    };
    EcModel model;
    for (const Case& c : cases) {
        const VerbAnswer answer = runVerb(model, c.line);
        EXPECT_TRUE(answer.ok) << c.line << ": " << (answer.lines.empty() ? "" : answer.lines[0]);
        EXPECT_EQ(answer.lines, c.answer) << c.line;
    }
}

// One model takes all the bad lines, so comparing its state once at the end catches a change made
// by any of them. Each refusal must also give exactly one line that isn't empty.
TEST(ScenarioVerbs, BadInputIsRefusedAndChangesNothing)
{
    const char* lines[] = {
        "attach", "attach 256", "attach 4 1 2", "attach x", "set 0x10000 1", "set 0x046E -1",
        "set 0x04AB 5", "set 0x06A7 1", "get", "eeprom 0x33 0x100", "event 0", "pc battery",
        "pc charging 2", "pc voltage 1", "preset", "accessory 4 colour 1 2", "accessory 4 hue 1",
        "take-polls forever", "ibf-stuck maybe", "no-answer 0x050F -2", "pl-offset 300",
        "event-after-read 0x04A4 0", "event-after-read 0x04A4",
        "eeprom-error 0x1FF", "trace x", "reset everything", "fly", "set 0x 1",
    };
    EcModel model;
    const std::vector<std::string> before = stateAsVerbs(model);
    for (const char* line : lines) {
        const VerbAnswer answer = runVerb(model, line);
        EXPECT_FALSE(answer.ok) << line;
        ASSERT_EQ(answer.lines.size(), 1u) << line;
        EXPECT_FALSE(answer.lines[0].empty()) << line;
    }
    EXPECT_EQ(stateAsVerbs(model), before);
}

TEST(ScenarioVerbs, ObservationsListTheNewestEntries)
{
    EcModel model;
    ASSERT_TRUE(runVerb(model, "pc battery 42").ok);
    test::HostSequence host(model);
    ASSERT_EQ(host.read(ec::XEC_BATTERY_NUM), 42);
    // The newest two port accesses are the status read that found OBF set (0x01) and the data read
    // that took 0x2A, which is 42.
    EXPECT_EQ(runVerb(model, "trace 2").lines, (std::vector<std::string>{"R 0x6C 0x01", "R 0x68 0x2A"}));
    ASSERT_EQ(host.writeXdata(ec::XEC_APP_CMD, ec::APP_CMD_PEG_STATE), 0);
    // The count 1 silences one read of the register. The host then polls until its limit and gets
    // -1, and the xdata trace keeps that read as "no-answer".
    ASSERT_TRUE(runVerb(model, "no-answer 0x050F 1").ok);
    ASSERT_EQ(host.read(ec::XEC_BATTERY_NUM), -1);

    EXPECT_EQ(runVerb(model, "xdata-trace").lines,
              (std::vector<std::string>{"R 0x050F 0x2A", "W 0x04B0 0x10", "R 0x050F no-answer"}));
    EXPECT_EQ(runVerb(model, "app-commands").lines,
              (std::vector<std::string>{"0x10 0x00 0x00 0x00 0x00 0x00 0x00 0x00"}));
    EXPECT_EQ(runVerb(model, "gpu-states").lines, (std::vector<std::string>{"0x00"}));
    EXPECT_EQ(runVerb(model, "errors").lines.back(), "total 0");
    // Clearing observations empties the traces but leaves the registers alone, so the battery
    // still reads 42 below.
    ASSERT_TRUE(runVerb(model, "reset observations").ok);
    EXPECT_TRUE(runVerb(model, "trace").lines.empty());
    EXPECT_EQ(runVerb(model, "get 0x050F").lines, (std::vector<std::string>{"42"}));
}

TEST(ScenarioVerbs, StateRebuildsTheSameEc)
{
    // Touches each kind of state that has to be saved: registers, EEPROM bytes, accessories that
    // are not attached, and two events, of which the second has to wait in the queue.
    const char* scenario[] = {
        "preset 1", "supply 2", "pc battery 76", "pc charging 1", "eeprom 0x33 0", "eeprom 0x100 7",
        "set 0x046E 1", "set 0x06C1 0x81", "accessory 1 led 1", "accessory 2 colour 0xE6 0 0x12",
        "accessory 4 serial 1 2 3 4 5 6 7", "accessory 4 battery 64", "accessory 4 charging 1",
        "attach 4 1 0 5 2", "event 0x21", "event 0x22 3", "set 0x04B0 0x15",
    };
    EcModel original;
    for (const char* line : scenario)
        ASSERT_TRUE(runVerb(original, line).ok) << line;
    const std::vector<std::string> saved = stateAsVerbs(original);

    std::stringstream script;
    for (const std::string& line : saved)
        script << line << "\n";
    EcModel rebuilt;
    ASSERT_TRUE(runScript(rebuilt, script).ok);
    // Equal verb lists alone would miss state that stateAsVerbs leaves out of both, so the host
    // reads below check real values through the ports.
    EXPECT_EQ(stateAsVerbs(rebuilt), saved);

    test::HostSequence host(rebuilt);
    EXPECT_EQ(host.read(ec::XEC_APP_EVENT), 0x21);
    // Writing 0 clears event 0x21 and lets the queued 0x22 appear, so the data register then holds
    // its 3.
    ASSERT_EQ(host.writeXdata(ec::XEC_APP_EVENT, 0), 0);
    EXPECT_EQ(host.read(ec::XEC_APP_EVENT_DATA), 3);
    EXPECT_EQ(host.readEeprom(0x100), 7);
    EXPECT_EQ(host.read(ec::XEC_MCU_LINK_MODEL), ec::ACCESSORY_ZUNO);

    // An accessory that is known but not linked stays so.
    EcModel unlinked;
    // Attaching accessory 4 puts 4 in both link registers. Here they differ, model 2 and status 3,
    // so each value has to survive the round trip by itself.
    ASSERT_TRUE(runVerb(unlinked, "set 0x06A6 2").ok);
    ASSERT_TRUE(runVerb(unlinked, "set 0x06A0 3").ok);
    std::stringstream again;
    for (const std::string& line : stateAsVerbs(unlinked))
        again << line << "\n";
    EcModel unlinkedCopy;
    ASSERT_TRUE(runScript(unlinkedCopy, again).ok);
    EXPECT_EQ(unlinkedCopy.xdata().peek(ec::XEC_MCU_LINK_STATUS), 3);
    EXPECT_EQ(unlinkedCopy.xdata().peek(ec::XEC_MCU_LINK_MODEL), 2);
}

TEST(ScenarioVerbs, ScriptStopsAtTheFirstBadLineAndNamesIt)
{
    std::stringstream script("pc battery 10\n\nattach nine\npc battery 20\n");
    EcModel model;
    const VerbAnswer answer = runScript(model, script);
    ASSERT_FALSE(answer.ok);
    // rfind with start position 0 can match only at the beginning, which makes this a prefix
    // check.
    EXPECT_EQ(answer.lines[0].rfind("line 3: ", 0), 0u) << answer.lines[0];
    EXPECT_EQ(model.xdata().peek(ec::XEC_BATTERY_NUM), 10);
}
