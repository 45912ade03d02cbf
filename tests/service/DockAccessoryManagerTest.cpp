// The dock's LED against the simulated EC: the read command with its bounded
// wait for the command register, each result, and the write sequence.
#include "AccessoryManagerFixture.h"

#include "service/DockAccessoryManager.h"

#include "ecmap/EcRegisterMap.h"

using namespace vorn::service::test;
using vorn::ecsim::XdataAccess;
using vornAccessoryManager::DockAccessoryManager;
namespace ec = vornDeviceInfos::ec;

namespace {

// Starts each test with accessory 1 attached. The observations are cleared afterwards, so that
// accesses made by the setup do not count as the manager's. The manager is a single instance
// shared by the tests.
class DockLed : public AccessoryManagerFixture {
protected:
    void SetUp() override
    {
        AccessoryManagerFixture::SetUp();
        run("attach 1");
        clearObservations();
    }
    DockAccessoryManager& manager = *DockAccessoryManager::instance();
};

} // namespace

TEST_F(DockLed, GetGivesEachResultAndWaitsAtMostTwentyReReads)
{
    // commandReads counts the reads of the command register after the read command was written,
    // and logLine is a line that must appear in the log.
    struct Case {
        const char* name;
        std::vector<const char*> setup;
        int result;
        int commandReads;
        const char* logLine;
    };
    // With "cmd-busy 3" three reads find the command still running and the fourth finds it done,
    // hence 4. An EC that never finishes costs 1 + 20 = 21 reads. An unanswered read is counted
    // too, so that case needs 2. If the command cannot be written, no read follows and the result
    // is -1.
    const Case cases[] = {
        {"on", {"accessory 1 led 1"}, 1, 1, "dock led is on."},
        {"off", {"accessory 1 led 0"}, 0, 1, "dock led is off."},
        {"neither", {"accessory 1 led 2"}, -3, 1, "unexpected rgbRedVerDock: 2"},
        {"slow EC", {"accessory 1 led 1", "cmd-busy 3"}, 1, 4, "dock led is on."},
        // The initial read and twenty re-reads, then the LED byte regardless.
        {"EC never done", {"accessory 1 led 1", "cmd-busy forever"}, 1, 21, "dock led is on."},
        // A failed read of the command register counts as still running.
        {"command register unread", {"accessory 1 led 0", "no-answer 0x04B0 1"}, 0, 2, "dock led is off."},
        {"LED byte unread", {"accessory 1 led 1", "no-answer 0x04B1 1"}, -2, 1,
         "read rgbRedVerDock from xdata failed."},
        {"command not written", {"ibf-stuck on"}, -1, 0, "Failed to write APP_EC_RGB_READ:  17 to XEC_RGB_CMD. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model keeps its faults from one case to the next, so all three are switched off
        // first. Otherwise "cmd-busy forever" would spoil the cases after it.
        run("cmd-busy 0");
        run("no-answer off");
        run("ibf-stuck off");
        for (const char* line : c.setup)
            run(line);
        // Cleared after the setup verbs, so that the counts and the log belong to the one call
        // below.
        clearObservations();
        log.clear();
        EXPECT_EQ(manager.getDockLedStatus(), c.result);
        EXPECT_EQ(readsOf(ec::XEC_APP_CMD), c.commandReads);
        EXPECT_TRUE(log.hasLine(c.logLine)) << log.lines().join('\n').toStdString();
        EXPECT_TRUE(ecLockFree());
        // A case without reads is the one where the command write itself failed, so there is no
        // completed write to compare.
        if (c.commandReads > 0) {
            EXPECT_EQ(writes(), (std::vector<XdataAccess>{{true, ec::XEC_APP_CMD, ec::APP_EC_RGB_READ, true}}));
        }
    }
}

// The three colour bytes must be in place before the command, because the command makes the EC
// take them over. The state goes into the red byte as it is, 1 or 0, and the other two are always
// 0.
TEST_F(DockLed, SetWritesTheStateTwoZerosAndTheWriteCommand)
{
    for (const int state : {1, 0}) {
        SCOPED_TRACE(state);
        // Without this the second round would also see the four writes of the first.
        clearObservations();
        EXPECT_EQ(manager.setDockLedStatus(state), 0);
        EXPECT_EQ(writes(), (std::vector<XdataAccess>{{true, ec::XEC_RGB_RED, std::uint8_t(state), true},
                                                      {true, ec::XEC_RGB_GREEN, 0, true},
                                                      {true, ec::XEC_RGB_BLUE, 0, true},
                                                      {true, ec::XEC_APP_CMD, ec::APP_EC_RGB_WRITE, true}}));
        // Not waited for: the EC carries the command out on its own.
        EXPECT_EQ(readsOf(ec::XEC_APP_CMD), 0);
        // Asks the model itself, which shows that the command took effect and not just that the
        // bytes were written.
        EXPECT_EQ(ask("accessory 1 led"), std::to_string(state));
    }
    EXPECT_TRUE(log.hasLine("Set dock led status successed： 0"));
}

// The input buffer stays full, so the first write, the one to the red register, already fails. The
// result is -2 here, whereas a failed command write in getDockLedStatus gives -1. The lock must be
// free on this early way out too, or the next EC access would be blocked.
TEST_F(DockLed, FailedWriteEndsTheSetAndGivesTheLockBack)
{
    run("ibf-stuck on");
    EXPECT_EQ(manager.setDockLedStatus(1), -2);
    EXPECT_TRUE(log.hasLine("Failed to write rgbColorRedDock:  1 to XEC_RGB_RED. "));
    EXPECT_TRUE(ecLockFree());
}
