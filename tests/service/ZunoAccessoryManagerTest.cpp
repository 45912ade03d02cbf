// The Zuno accessory manager against the simulated EC: the serial number, the
// register readers of the polling loop, the mode key, and the LED and
// wake-up writes with the polling pause around a burst of LED levels.
#include "AccessoryManagerFixture.h"

#include "service/EcDirverReader.h"
#include "service/EcMutex.h"
#include "service/ZunoAccessoryManager.h"

#include "ecmap/EcRegisterMap.h"

#include <QMutexLocker>

#include <thread>

using namespace vorn::service::test;
using vorn::ecsim::XdataAccess;
using vornAccessoryManager::ZunoAccessoryManager;
using vornDeviceInfos::EcDirverReader;
namespace ec = vornDeviceInfos::ec;

namespace {

// Each test begins with accessory 4 attached, a known seven-byte serial and polling not paused, so
// a test sets up only what differs from that.
class Zuno : public AccessoryManagerFixture {
protected:
    void SetUp() override
    {
        AccessoryManagerFixture::SetUp();
        run("attach 4");
        run("accessory 4 serial 0x01 0x23 0x45 0x67 0x89 0xAB 0xCD");
        // The reader is reached through instance() and outlives a single test, so a pause left
        // over from an earlier one is undone here.
        EcDirverReader::instance()->pollingPaused = false;
        clearObservations();
    }
    ZunoAccessoryManager& manager = *ZunoAccessoryManager::instance();
};

} // namespace

// The code is the seven bytes from last to first, two upper-case hex digits each: 01 23 45 67 89
// AB CD gives CDAB8967452301. A read that fails part way gives "default" for the whole number.
TEST_F(Zuno, SerialNumberReadsTheBytesLastFirstOrGivesDefault)
{
    struct Case {
        const char* name;
        std::vector<const char*> setup;
        const char* code;
    };
    // The cases run in order on one simulated EC, so the zero serial of the second stays set for
    // the last two, whose "default" does not depend on it.
    const Case cases[] = {
        {"example", {}, "CDAB8967452301"},
        {"all zero", {"accessory 4 serial 0 0 0 0 0 0 0"}, "00000000000000"},
        // No partial number from the bytes that were read.
        {"fourth byte unread", {"no-answer 0x04B4 1"}, "default"},
        {"command not written", {"ibf-stuck on"}, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* line : c.setup)
            run(line);
        EXPECT_EQ(manager.getVornZunoSnCode(), c.code);
        // The test does not hold ecMutex here, unlike in the register reader test, and the mutex
        // must be free again after a failed call as well.
        EXPECT_TRUE(ecLockFree());
        run("ibf-stuck off");
    }
    // Comes from the first case, as the loop never clears the log.
    EXPECT_TRUE(log.hasLine("Zuno SN code: CDAB8967452301"));
}

// The failure values differ by reader: 255 for a battery level, 0 for a charging status, -1 for
// the LED level. A failed charging read therefore looks the same as "not charging".
TEST_F(Zuno, RegisterReadersGiveTheirFailureValues)
{
    run("pc battery 76");
    run("pc charging 1");
    run("accessory 4 battery 64");
    run("accessory 4 charging 1");
    run("accessory 4 zuno-led 3");
    const QMutexLocker lock(&vornDeviceInfos::ecMutex);
    EXPECT_EQ(manager.getVornBatteryNum(), 76);
    EXPECT_EQ(manager.getVornChargingStatus(), 1);
    EXPECT_EQ(manager.getZunoBatteryNum(), 64);
    EXPECT_EQ(manager.getZunoChargingStatus(), 1);
    EXPECT_EQ(manager.getZunoLedLight(), 3);

    // The levels set above are still in the EC, so the values below come from the failed reads and
    // not from empty registers.
    run("no-answer all forever");
    EXPECT_EQ(manager.getVornBatteryNum(), 255);
    EXPECT_EQ(manager.getVornChargingStatus(), 0);
    EXPECT_EQ(manager.getZunoBatteryNum(), 255);
    EXPECT_EQ(manager.getZunoChargingStatus(), 0);
    EXPECT_EQ(manager.getZunoLedLight(), -1);
    run("no-answer off");
    run("ibf-stuck on");
    EXPECT_EQ(manager.getZunoLedLight(), -1);
}

// A key is reported once: after reading 5 the manager writes 0 back to XEC_APP_EVENT. With 0 there
// is nothing to clear, and after an unread register (255) a write could wipe a key that nobody has
// seen.
TEST_F(Zuno, ModeKeyIsClearedOnlyWhenOneWasRead)
{
    struct Case {
        const char* name;
        const char* setup;
        int key;
        bool cleared;
    };
    const Case cases[] = {
        {"none", nullptr, 0, false},
        {"key 5", "mode-key 5", 5, true},
        {"unread", "no-answer 0x04A4 1", 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.setup)
            run(c.setup);
        // Without this the write of 0 made for "key 5" would still be listed when "unread" expects
        // no writes.
        clearObservations();
        {
            const QMutexLocker lock(&vornDeviceInfos::ecMutex);
            EXPECT_EQ(manager.getzunoModeKey(), c.key);
        }
        const std::vector<XdataAccess> expected =
            c.cleared ? std::vector<XdataAccess>{{true, ec::XEC_APP_EVENT, 0, true}} : std::vector<XdataAccess>{};
        EXPECT_EQ(writes(), expected);
        EXPECT_EQ(ask("get 0x04A4"), "0");
    }
}

// Both commands pass their argument through XEC_APP_CMD_DATA0, so the data byte has to be written
// before its command. In any other order the LED command could pick up 30 or the wake-up command
// 7.
TEST_F(Zuno, LevelAndWakeUpValueGoThroughTheCommandBlock)
{
    manager.setZunoLedLight(7);
    manager.setZunoWakeUpValue(30);
    EXPECT_EQ(writes(), (std::vector<XdataAccess>{{true, ec::XEC_APP_CMD_DATA0, 7, true},
                                                  {true, ec::XEC_APP_CMD, ec::APP_EC_LED_WRITE, true},
                                                  {true, ec::XEC_APP_CMD_DATA0, 30, true},
                                                  {true, ec::XEC_APP_CMD, ec::APP_EC_WAKEUP_WRITE, true}}));
    EXPECT_EQ(ask("accessory 4 zuno-led"), "7");
    EXPECT_EQ(ask("accessory 4 wakeup"), "30");
    EXPECT_TRUE(log.hasLine("start to set wakeup value:  30"));
    EXPECT_TRUE(ecLockFree());
}

// Overlapping writes are counted in pendingLedWrites. With two started the count is 2; the first
// to end leaves 1 and the pause stays, the second brings it to 0 and polling resumes.
TEST_F(Zuno, LedWritesKeepPollingPausedUntilTheLastOneEnds)
{
    EcDirverReader& reader = *EcDirverReader::instance();
    for (const bool lastFails : {false, true}) {
        SCOPED_TRACE(lastFails ? "the last write fails" : "both succeed");
        // The check for exactly one "All Finished." is made per round, so the line from the round
        // before has to go.
        log.clear();
        std::thread first;
        std::thread second;
        {
            // Both start, and pause the loop, before either can reach the EC.
            const QMutexLocker lock(&vornDeviceInfos::ecMutex);
            first = std::thread([&] { manager.setZunoLedLight(1); });
            second = std::thread([&] { manager.setZunoLedLight(2); });
            // Neither write can finish while this thread holds the mutex, so the count is sure to
            // reach 2. Without the wait one write could end before the other began, and "All
            // Finished." would be logged twice.
            while (manager.pendingLedWrites.load() < 2)
                std::this_thread::yield();
            EXPECT_TRUE(reader.pollingPaused);
            // Switched on while both writes are already counted and waiting for the mutex: a
            // failing write must still be counted down, or polling would stay paused.
            if (lastFails)
                run("ibf-stuck on");
        }
        first.join();
        second.join();
        run("ibf-stuck off");
        EXPECT_FALSE(reader.pollingPaused);
        EXPECT_EQ(manager.pendingLedWrites.load(), 0);
        // Only the last one to finish lets the loop go on.
        EXPECT_EQ(log.lines().filter("All Finished.").size(), 1);
        EXPECT_TRUE(log.lines().last().contains("All Finished."));
    }
    EXPECT_TRUE(log.hasLine("ZunoAccessoryManager begin to set zuno led light failed."));
}
