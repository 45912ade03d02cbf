// The power-mode manager against the simulated EC: the limit rows, their
// verification, the stored mode, the control mode at the control centre's
// start and exit, the product preset and smart charging.
#include "EcAccessFixture.h"

#include "service/EcDirverReader.h"
#include "service/EcPowerModeManager.h"

#include "ecmap/EcRegisterMap.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace vorn::service::test;
using vorn::ecsim::XdataAccess;
using vornAccessoryManager::EcPowerModeManager;
using vornDeviceInfos::EcDirverReader;
namespace ec = vornDeviceInfos::ec;

namespace {

class PowerModes : public EcAccessFixture {
protected:
    void SetUp() override
    {
        EcAccessFixture::SetUp();
        EcDirverReader::instance()->mcuLinkModel = 0;
    }
    // The writes of one limit sequence: PL1, PL2, PL4 each with its read-back, then the fan.
    static std::vector<XdataAccess> limitSequence(int pl1, int pl2, int pl4, int fan, int offset = 0)
    {
        const auto back = [offset](int value) { return static_cast<std::uint8_t>(value + offset); };
        return {{true, ec::EC_POWERMODE_PL1, std::uint8_t(pl1), true},
                {false, ec::EC_POWERMODE_PL1_CHECK, back(pl1), true},
                {true, ec::EC_POWERMODE_PL2, std::uint8_t(pl2), true},
                {false, ec::EC_POWERMODE_PL2_CHECK, back(pl2), true},
                {true, ec::EC_POWERMODE_PL4, std::uint8_t(pl4), true},
                {false, ec::EC_POWERMODE_PL4_CHECK, back(pl4), true},
                {true, ec::XEC_FAN_MODE, std::uint8_t(fan), true}};
    }
    // The trace without the reads that choose the row.
    std::vector<XdataAccess> limitAccesses()
    {
        std::vector<XdataAccess> found;
        for (const XdataAccess& a : xdataTrace()) {
            if (a.address != ec::XEC_POWER_SUPPLY_MODE && a.address != ec::XEC_ZUNO_CHARGING_STATUS
                && a.address != ec::XEC_POWER_MODE && a.address != ec::EC_POWERMODE_PL_CTRL)
                found.push_back(a);
        }
        return found;
    }
    QByteArray storedMode() { return installation.readFile(QStringLiteral("powermodeconfig.xml")); }

    EcPowerModeManager& manager = *EcPowerModeManager::instance();
};

// The fixture's virtual clock, but the first wait of one thread holds it
// until released: a mode change stopped in the middle of its limits.
class HeldWait final : public vorn::timing::Clock {
public:
    explicit HeldWait(vorn::timing::Clock& inner) : inner(inner) { vorn::timing::setClock(this); }
    ~HeldWait() override { vorn::timing::setClock(&inner); }

    std::int64_t nowMs() override { return inner.nowMs(); }
    void sleepMs(std::int64_t ms) override
    {
        std::unique_lock lock(mutex);
        if (std::this_thread::get_id() == heldThread && !released) {
            held = true;
            changed.notify_all();
            changed.wait(lock, [this] { return released; });
        }
        lock.unlock();
        inner.sleepMs(ms);
    }
    void holdThisThread()
    {
        const std::lock_guard lock(mutex);
        heldThread = std::this_thread::get_id();
    }
    void waitUntilHeld()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return held; });
    }
    void release()
    {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

private:
    vorn::timing::Clock& inner;
    std::mutex mutex;
    std::condition_variable changed;
    std::thread::id heldThread;
    bool held = false;
    bool released = false;
};

// Waits until the thread sleeps in the kernel (blocked on a lock), for at
// most a few seconds: how far it got is then what the test looks at.
void waitUntilBlocked(pid_t thread)
{
    const QString stat = QStringLiteral("/proc/self/task/%1/stat").arg(thread);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
        QFile file(stat);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray line = file.readAll();
            const qsizetype state = line.lastIndexOf(')') + 2;
            if (state > 1 && state < line.size() && line.at(state) == 'S')
                return;
        }
        std::this_thread::yield();
    }
}

} // namespace

TEST_F(PowerModes, EachModeWritesItsRowAndVerifiesIt)
{
    struct Case {
        const char* name;
        std::vector<const char*> setup;
        bool zunoAttached;
        int mode;
        int pl1, pl2, pl4, fan;
    };
    const Case cases[] = {
        {"supply 0 high", {"supply 0"}, false, 0, 45, 55, 75, 1},
        {"supply 2 balance", {"supply 2"}, false, 1, 35, 55, 75, 0},
        {"supply 0 low", {"supply 0"}, false, 2, 15, 55, 75, 0},
        {"supply 1 high", {"supply 1"}, false, 0, 30, 30, 55, 1},
        {"supply 1 balance", {"supply 1"}, false, 1, 28, 30, 55, 0},
        {"supply 1 low", {"supply 1"}, false, 2, 15, 30, 55, 0},
        {"other supply high", {"supply 9"}, false, 0, 45, 55, 75, 1},
        {"other supply balance", {"supply 9"}, false, 1, 28, 30, 55, 0},
        {"supply read failed low", {"supply 1", "no-answer 0x04FC 1"}, false, 2, 15, 20, 36, 0},
        {"zuno charging high", {"supply 1", "attach 4", "accessory 4 charging 1"}, true, 0, 28, 35, 90, 0},
        {"zuno charging low", {"attach 4", "accessory 4 charging 1"}, true, 2, 15, 28, 50, 0},
        {"zuno not charging balance", {"attach 4"}, true, 1, 15, 28, 50, 0},
        {"zuno not charging low", {"attach 4"}, true, 2, 12, 15, 35, 0},
        {"supply 3 without zuno", {"supply 3", "attach 1", "accessory 1 charging 1"}, false, 1, 28, 35, 90, 0},
    };
    for (const Case& c : cases) {
        model.reset();
        for (const char* line : c.setup)
            run(line);
        EcDirverReader::instance()->mcuLinkModel = c.zunoAttached ? ec::ACCESSORY_ZUNO : 0;
        const std::int64_t before = clock.sleptMs();
        EXPECT_EQ(manager.setEcPowerMode(c.mode), 0) << c.name;
        EXPECT_EQ(limitAccesses(), limitSequence(c.pl1, c.pl2, c.pl4, c.fan)) << c.name;
        EXPECT_EQ(storedMode(), QByteArray::number(c.mode)) << c.name;
        const bool zunoRow = c.zunoAttached || std::string(c.name).find("supply 3") == 0;
        // 55 ms of fixed waits, 700 more to read the Zuno charging state.
        EXPECT_GE(clock.sleptMs() - before, zunoRow ? 755 : 55) << c.name;
        EXPECT_EQ(accessesTo(ec::XEC_ZUNO_CHARGING_STATUS).size(), zunoRow ? 1u : 0u) << c.name;
    }
}

TEST_F(PowerModes, ReadBackMustLieWithinTenOfTheLimit)
{
    struct Case { int offset; int result; };
    for (const Case c : {Case{10, 0}, Case{-10, 0}, Case{11, -1}, Case{-11, -1}}) {
        model.reset();
        run("supply 0");
        QFile::remove(installation.filePath("powermodeconfig.xml"));
        model.knobs().powerLimitOffset = c.offset;
        EXPECT_EQ(manager.setEcPowerModeHigh(), c.result) << c.offset;
        EXPECT_EQ(manager.setEcPowerMode(0), c.result == 0 ? 0 : -1) << c.offset;
        if (c.result != 0) {
            // The first failing check ends the sequence, and the file stays untouched.
            EXPECT_EQ(accessesTo(ec::EC_POWERMODE_PL2).size(), 0u);
            EXPECT_FALSE(QFile::exists(installation.filePath("powermodeconfig.xml")));
        }
    }
    model.reset();
    run("ibf-stuck on");
    EXPECT_EQ(manager.setEcPowerModeLow(), -2); // the limit write itself failed
    EXPECT_EQ(manager.setEcPowerMode(7), -2);
}

TEST_F(PowerModes, FirstAppliesTheStoredMode)
{
    struct Case {
        const char* name;
        const char* stored; // nullptr: no file
        const char* preset;
        int firstPowerMode;
        QByteArray storedAfter;
        bool limitsWritten;
        std::uint8_t presetAfter = 0; // when no limits are written
    };
    const Case cases[] = {
        {"1 with line end", "1\n", "preset none", 1, "1", true},
        {"0", "0", "preset none", 0, "0", true},
        {"2", " 2 ", "preset none", 2, "2", true},
        {"3", "3", "preset none", 1, "1", true},
        {"empty", "", "preset none", 1, "1", true},
        {"missing without preset", nullptr, "preset none", 1, "1", true},
        {"missing with preset", nullptr, "preset 4", 1, "1", false, ec::POWER_MODE_BALANCE},
        {"3 with preset", "3", "preset 2", 1, "1", false, ec::POWER_MODE_BALANCE},
        // An EC with a preset gets the stored mode as its preset, as the control centre set it.
        {"high with preset", "0", "preset 2", 0, "0", false, ec::POWER_MODE_HIGH},
        {"low with preset", "2", "preset 1", 2, "2", false, ec::POWER_MODE_LOW},
    };
    for (const Case& c : cases) {
        model.reset();
        run(c.preset);
        QFile::remove(installation.filePath("powermodeconfig.xml"));
        if (c.stored)
            installation.writeFile("powermodeconfig.xml", c.stored);
        manager.powerModeControlFirst();
        EXPECT_EQ(manager.firstPowerMode, c.firstPowerMode) << c.name;
        EXPECT_EQ(storedMode(), c.storedAfter) << c.name;
        const std::vector<XdataAccess> control = accessesTo(ec::EC_POWERMODE_PL_CTRL);
        ASSERT_FALSE(control.empty()) << c.name;
        EXPECT_EQ(control.front(), (XdataAccess{true, ec::EC_POWERMODE_PL_CTRL, ec::PL_CTRL_MANUAL, true}))
            << c.name;
        EXPECT_EQ(!accessesTo(ec::EC_POWERMODE_PL1).empty(), c.limitsWritten) << c.name;
        if (!c.limitsWritten) {
            EXPECT_EQ(model.xdata().peek(ec::XEC_POWER_MODE), c.presetAfter) << c.name;
        }
    }
}

TEST_F(PowerModes, StoredModeThatCannotBeReadOrSavedFallsBackToBalance)
{
    run("supply 0");
    QDir().mkpath(installation.filePath("powermodeconfig.xml")); // a folder in the file's place
    EXPECT_EQ(manager.applyStoredPowerMode(), -1);
    EXPECT_EQ(manager.firstPowerMode, 1);
    EXPECT_EQ(model.xdata().peek(ec::EC_POWERMODE_PL1), 35); // balance on supply 0
    // A mode change still succeeds; only the file is not written.
    EXPECT_EQ(manager.setEcPowerMode(0), 0);
    EXPECT_TRUE(log.hasLine("Failed to create the configuration file but set ec powermode to high successed."));
}

TEST_F(PowerModes, SaveOnAFullDiskKeepsThePreviousModeAndIsLogged)
{
    run("supply 0");
    installation.writeFile("powermodeconfig.xml", "2");
    {
        const vorn::test::FullDisk full;
        // The EC was set: the change stands, only the file is not written.
        EXPECT_EQ(manager.setEcPowerMode(0), 0);
    }
    EXPECT_EQ(storedMode(), "2");
    EXPECT_TRUE(log.hasLine("Error writing to the configuration file but set ec powermode to high successed."));
    EXPECT_TRUE(log.hasLine("Cannot save ./powermodeconfig.xml: File too large"));
    EXPECT_EQ(QDir(installation.path()).entryList(QDir::Files), QStringList{"powermodeconfig.xml"});
}

TEST_F(PowerModes, FirstThatCannotSwitchToManualKeepsThePreviousOutcome)
{
    // Nothing applied yet: -10. A process of its own, so that no earlier case applied a mode.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            run("ctrl-stuck on");
            manager.powerModeControlFirst();
            const bool untouched = manager.firstPowerMode == -10;
            // The fixture is not torn down in this process: its folder goes here.
            QDir(installation.path()).removeRecursively();
            std::exit(untouched ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    installation.writeFile("powermodeconfig.xml", "2");
    manager.powerModeControlFirst();
    EXPECT_EQ(manager.firstPowerMode, 2);
    run("ctrl-stuck on");
    run("set 0x04A7 0");
    log.clear();
    manager.powerModeControlFirst();
    EXPECT_EQ(manager.firstPowerMode, 2);
    EXPECT_TRUE(log.hasLine("failed to set ec powermode to manual when begin."));
    EXPECT_EQ(accessesTo(ec::EC_POWERMODE_PL1).size(), 1u); // only the one of the success
}

TEST_F(PowerModes, LastHandsControlBackOrGivesUpAfterFiveAttempts)
{
    run("set 0x04A7 1");
    manager.powerModeControlLast();
    EXPECT_EQ(model.xdata().peek(ec::EC_POWERMODE_PL_CTRL), ec::PL_CTRL_AUTOMATIC);
    EXPECT_EQ(accessesTo(ec::EC_POWERMODE_PL_CTRL).size(), 2u); // one write, one read-back

    run("set 0x04A7 1");
    run("ctrl-stuck on");
    clearObservations();
    const std::int64_t before = clock.sleptMs();
    manager.powerModeControlLast();
    std::size_t writes = 0;
    for (const XdataAccess& access : accessesTo(ec::EC_POWERMODE_PL_CTRL))
        writes += access.write;
    EXPECT_EQ(writes, 5u);
    EXPECT_EQ(log.lines().count("Warning!!! Failed to set Ec Power Control Mode to Auto when app closing!!!"), 5);
    EXPECT_GE(clock.sleptMs() - before, 5 * 50);
    EXPECT_EQ(model.xdata().peek(ec::EC_POWERMODE_PL_CTRL), ec::PL_CTRL_MANUAL);
}

TEST_F(PowerModes, ProductPresetReadAndWritten)
{
    struct Read { const char* setup; int mode; };
    for (const Read c : {Read{"preset 4", 0}, Read{"preset 1", 1}, Read{"preset 2", 2}, Read{"preset none", 3},
                         Read{"preset 7", 3}, Read{"no-answer 0x04FE 1", 3}}) {
        model.reset();
        run("preset 1");
        run(c.setup);
        EXPECT_EQ(manager.getProductPowerMode(), c.mode) << c.setup;
    }
    model.reset();
    run("preset 4");
    EXPECT_TRUE(manager.setProductPowerMode(2));
    EXPECT_EQ(model.xdata().peek(ec::XEC_POWER_MODE), ec::POWER_MODE_LOW);
    EXPECT_FALSE(manager.setProductPowerMode(9)); // written as 100, which no EC takes
    EXPECT_EQ(accessesTo(ec::XEC_POWER_MODE)[2], (XdataAccess{true, ec::XEC_POWER_MODE, 100, true}));
    // Balance defers to the preset; high still writes the limits.
    EXPECT_EQ(manager.setEcPowerModeBalance(), 0);
    EXPECT_TRUE(accessesTo(ec::EC_POWERMODE_PL1).empty());
    EXPECT_EQ(manager.setEcPowerModeHigh(), 0);
    EXPECT_FALSE(accessesTo(ec::EC_POWERMODE_PL1).empty());

    model.reset();
    EXPECT_FALSE(manager.setProductPowerMode(1)); // an EC without a preset ignores the write
}

TEST_F(PowerModes, PresetSetByTheControlCentreIsStored)
{
    run("preset 1");
    installation.writeFile("powermodeconfig.xml", "1");
    EXPECT_TRUE(manager.setVornPowerMode(2));
    EXPECT_EQ(model.xdata().peek(ec::XEC_POWER_MODE), ec::POWER_MODE_LOW);
    EXPECT_EQ(storedMode(), "2");
    {
        const vorn::test::FullDisk full;
        // The EC took it: the change stands, only the file is not written.
        EXPECT_TRUE(manager.setVornPowerMode(0));
    }
    EXPECT_EQ(storedMode(), "2");
    EXPECT_TRUE(log.hasLine("Error writing to the configuration file but set ec powermode to high successed."));

    model.reset(); // no preset: the write is refused and nothing is stored
    EXPECT_FALSE(manager.setVornPowerMode(1));
    EXPECT_EQ(storedMode(), "2");
}

// "first" comes while a mode change is half-way: the mode stored and
// applied in the end is the one set last, not the one "first" read before.
TEST_F(PowerModes, FirstDuringAModeChangeKeepsTheModeSetLast)
{
    run("supply 0");
    installation.writeFile("powermodeconfig.xml", "1");
    HeldWait wait(clock);
    int changed = -5;
    std::thread change([&] {
        wait.holdThisThread();
        changed = manager.setEcPowerMode(0);
    });
    wait.waitUntilHeld();
    std::atomic<pid_t> firstThread{0};
    int first = -5;
    std::thread stored([&] {
        firstThread = gettid();
        first = manager.applyStoredPowerMode();
    });
    while (firstThread == 0)
        std::this_thread::yield();
    waitUntilBlocked(firstThread);
    wait.release();
    change.join();
    stored.join();
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(storedMode(), "0");
    EXPECT_EQ(model.xdata().peek(ec::EC_POWERMODE_PL1), 45); // high on supply 0
    EXPECT_EQ(manager.firstPowerMode, 0);
}

TEST_F(PowerModes, SmartChargingIsEepromByte0x33)
{
    // The command handler answers "ON", "OFF" or "failed" from these outcomes.
    struct Case { const char* setup; bool understood; int status; };
    const Case cases[] = {
        {"eeprom 0x33 0x50", true, 1},   // "ON"
        {"eeprom 0x33 0x00", true, 0},   // "OFF"
        {"eeprom 0x33 0x51", false, 0},  // "failed"
        {"eeprom 0x33 0xFF", false, 0},
        {"eeprom-error 3", false, 0},
    };
    for (const Case& c : cases) {
        model.reset();
        manager.smartChargingStatus = 1;
        run(c.setup);
        EXPECT_EQ(manager.getSmartChargingStatus(), c.understood) << c.setup;
        EXPECT_EQ(manager.smartChargingStatus, c.status) << c.setup;
    }

    model.reset();
    EXPECT_TRUE(manager.setSmartChargingStatus(false));
    EXPECT_EQ(model.xdata().eeprom().byteAt(ec::EEP_SMART_CHARGING), ec::SMART_CHARGING_OFF);
    EXPECT_EQ(manager.smartChargingStatus, 0);
    EXPECT_TRUE(manager.setSmartChargingStatus(true));
    EXPECT_EQ(model.xdata().eeprom().byteAt(ec::EEP_SMART_CHARGING), ec::SMART_CHARGING_ON);
    EXPECT_EQ(manager.smartChargingStatus, 1);
    run("eeprom-busy forever");
    EXPECT_FALSE(manager.setSmartChargingStatus(false));
    EXPECT_EQ(manager.smartChargingStatus, 1);
    EXPECT_TRUE(log.hasLine("Set smart charging status: 0 failed."));
}

TEST_F(PowerModes, ZunoChargingIsBitOneAfterItsWait)
{
    struct Case { const char* setup; int charging; };
    for (const Case c : {Case{"set 0x06CC 2", 1}, Case{"set 0x06CC 3", 1}, Case{"set 0x06CC 1", 0},
                         Case{"no-answer 0x06CC 1", 0}}) {
        model.reset();
        run("attach 4");
        run(c.setup);
        const std::int64_t before = clock.sleptMs();
        EXPECT_EQ(manager.readZunoCharging(), c.charging) << c.setup;
        EXPECT_GE(clock.sleptMs() - before, 700) << c.setup;
    }
}
