/*
 * Runs PowerManager on files in a temporary folder: a substitute power library with a text store,
 * and power supply entries. A test prepares the store, the supplies and perhaps a parked choice,
 * calls start, then changes the files and calls tick. Results are read from the recorded signals,
 * the store, and the display and keyboard recorders. What is written before start is seen by the
 * constructor, which takes its first adapter state from it and restores a parked choice, so the
 * order of these steps matters.
 */
#include "core/deviceinfo/PowerManager.h"

#include "core/base/EventWait.h"
#include "keyboard/Keyboard.h"
#include "support/TempInstallation.h"
#include "system/DisplayPower.h"
#include "timing/Timing.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <memory>

using vorn::keyboard::KeyMessage;
using vorn::keyboard::KeyStroke;
using vorn::system::DisplayState;

namespace {

// The identifiers of the built-in Windows power schemes, spelled as they appear in the keys of the
// store.
const char* const powerSaver = "a1841308-3541-4fab-bc81-f71556f20b4a";
const char* const highPerformance = "8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c";
const char* const balanced = "381b4222-f694-41f0-9685-ff5bb260df2e";

enum class Line { Off, On, Unknown };

// The installation folder doubles as the system root: the power library in
// function/, its store beside it, the power supplies below sys/.
class PowerManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The poll every 10 ms, the wake-up's waits 20 and 1 ms.
        vorn::timing::setScale(0.01);
        QDir().mkpath(install.filePath("function"));
        QFile::copy(QStringLiteral(POWRPROF_LIBRARY), install.filePath("function/libpowrprof.so"));
        // Has to be set before start creates the manager, which looks for the library and the
        // supplies below this root.
        qputenv("VORN_SYSTEM_ROOT", install.path().toUtf8());
        vorn::system::setDisplayPower(&display);
        // The keyboard recorder is shared by the tests of the process, and the wake-up test
        // compares its complete list.
        vorn::keyboard::keyboard().clearRecords();
        supplies(Line::On, 100);
    }

    void TearDown() override
    {
        // The manager goes first, so that its timer cannot poll once the display and the system
        // root are withdrawn.
        manager.reset();
        vorn::system::setDisplayPower(nullptr);
        qunsetenv("VORN_SYSTEM_ROOT");
    }

    // Mains adapter and battery; a percent below 0 means no battery. An
    // unknown line is a battery that tells neither charging nor discharging.
    void supplies(Line line, int percent)
    {
        // Starts from an empty folder, or the adapter or battery of an earlier call would still be
        // found.
        QDir(install.filePath("sys/class/power_supply")).removeRecursively();
        QDir().mkpath(install.filePath("sys/class/power_supply"));
        if (line != Line::Unknown) {
            install.writeFile("sys/class/power_supply/AC/type", "Mains\n");
            install.writeFile("sys/class/power_supply/AC/online", line == Line::On ? "1\n" : "0\n");
        }
        // The unknown line is expressed by a battery, so it gets one even without a percent; qMax
        // then writes 0 in place of the negative number.
        if (percent >= 0 || line == Line::Unknown) {
            install.writeFile("sys/class/power_supply/BAT0/type", "Battery\n");
            install.writeFile("sys/class/power_supply/BAT0/status", line == Line::Unknown ? "Unknown\n"
                                                                    : line == Line::On  ? "Charging\n"
                                                                                        : "Discharging\n");
            install.writeFile("sys/class/power_supply/BAT0/capacity", QByteArray::number(qMax(percent, 0)) + "\n");
        }
    }

    // Parks a value the way the power manager does, through the settings
    // class (which caches what it read of the file); an invalid value parks
    // the file without the key.
    void park(const QVariant& value) const
    {
        QSettings parked(install.filePath("noPowerMode.ini"), QSettings::IniFormat);
        parked.clear();
        parked.setValue(value.isValid() ? "noPowerPreviousMode" : "other", value.isValid() ? value : 1);
        parked.sync();
    }

    // Replaces the whole store, so scheme values and failure switches written earlier are gone
    // afterwards.
    void store(const QByteArray& lines) { install.writeFile("function/powrprof-store.ini", lines); }

    // The equals sign is part of the match, so a key that is the beginning of a longer one is not
    // confused with it. A missing key gives an empty text.
    QString storeValue(const QString& key) const
    {
        for (const QByteArray& line : install.readFile("function/powrprof-store.ini").split('\n')) {
            if (line.startsWith(key.toUtf8() + '='))
                return QString::fromUtf8(line.mid(key.size() + 1));
        }
        return {};
    }

    // The six sleep-button values, "dc dc dc ac ac ac" in the order the schemes are written.
    QString schemeValues() const
    {
        QStringList values;
        for (const char* acOrDc : {"dc", "ac"}) {
            for (const char* scheme : {powerSaver, highPerformance, balanced}) {
                const QString value = storeValue(QStringLiteral("%1.%2").arg(scheme, acOrDc));
                // A value that was not written has no line in the store; it is shown as 1, the
                // action the manager reports for an empty store.
                values.append(value.isEmpty() ? QStringLiteral("1") : value);
            }
        }
        return values.join(' ');
    }

    PowerManager& start()
    {
        // The old manager is destroyed before the new one is built, so two of them do not work on
        // the same files and signals at once.
        manager.reset();
        manager = std::make_unique<PowerManager>();
        // The signals are connected after construction, so whatever the constructor emits is not
        // in the list. Events are kept across start, which is why the loops clear them.
        const auto note = [this](const QString& what) { events.append(what); };
        QObject::connect(manager.get(), &PowerManager::powerAdapterConnected, [note] { note("connected"); });
        QObject::connect(manager.get(), &PowerManager::powerAdapterRemoved, [note] { note("removed"); });
        QObject::connect(manager.get(), &PowerManager::batteryLevelChanged,
                         [note](int level) { note(QStringLiteral("battery %1").arg(level)); });
        QObject::connect(manager.get(), &PowerManager::powerSchemeBehaviorChanged,
                         [note](int action) { note(QStringLiteral("action %1").arg(action)); });
        return *manager;
    }

    // Does one poll by hand in the order the timer uses, action first, so a test need not wait for
    // the timer.
    void tick()
    {
        manager->updatePowerSchemeBehavior();
        manager->checkPowerAdapterStatus();
    }

    vorn::test::TempInstallation install;
    vorn::system::RecordingDisplayPower display;
    std::unique_ptr<PowerManager> manager;
    QStringList events;
};

} // namespace

// The action has not been reported before, so the first tick announces it, while a level of 100
// passes silently. At the second tick the action is unchanged and just the new level of 80 is
// added.
TEST_F(PowerManagerTest, TheFirstTickReportsTheActionAndABatteryLevelOtherThan100Only)
{
    PowerManager& power = start();
    tick();
    EXPECT_EQ(events, QStringList{"action 1"});

    supplies(Line::On, 80);
    tick();
    EXPECT_EQ(events, (QStringList{"action 1", "battery 80"}));
    EXPECT_EQ(power.getPowerAdapterStatusFirst(), 1);
    EXPECT_EQ(power.getBatteryLevelFirst(), 80);
}

// Without a battery the level reads 255. It differs from the starting value and is reported once;
// the second tick finds it unchanged.
TEST_F(PowerManagerTest, APcWithoutBatteryReportsUnknownChargeOnce)
{
    supplies(Line::On, -1);
    PowerManager& power = start();
    tick();
    tick();
    EXPECT_EQ(events, (QStringList{"action 1", "battery 255"}));
    EXPECT_EQ(power.getBatteryLevelFirst(), 255);
}

// A signal needs a direct change between On and Off from one tick to the next. An unknown line in
// between breaks the chain: On, Unknown, Off reports nothing, although the adapter is gone at the
// end.
TEST_F(PowerManagerTest, AdapterSignalsFollowTheLineStatusFromTickToTick)
{
    const struct {
        QList<Line> lines;
        QStringList adapterEvents;
    } cases[] = {
        {{Line::On, Line::Off, Line::On}, {"removed", "connected"}},
        {{Line::Unknown, Line::On}, {}},
        {{Line::On, Line::Unknown, Line::Off}, {}},
        {{Line::Off, Line::On, Line::On}, {"connected"}},
        {{Line::Off, Line::Off}, {}},
    };
    for (const auto& c : cases) {
        events.clear();
        // The first line is in place before construction and again at the first tick, so it sets
        // the starting state and causes no signal.
        supplies(c.lines.first(), 100);
        start();
        for (Line line : c.lines) {
            supplies(line, 100);
            tick();
        }
        QStringList adapterEvents = events;
        // The ticks also report the action, which this test leaves aside.
        adapterEvents.removeIf([](const QString& e) { return e != "connected" && e != "removed"; });
        EXPECT_EQ(adapterEvents, c.adapterEvents) << c.lines.size() << " ticks";
    }
}

// The poll goes on during the wake-up's waits: the adapter that came back is
// reported once, not again at every tick inside them.
TEST_F(PowerManagerTest, TheAdapterComingBackWakesTheDisplayOnce)
{
    supplies(Line::Off, 90);
    start();
    tick();
    // The change from Off to On sets off the wake-up, whose waits let the timer poll again before
    // this tick returns.
    supplies(Line::On, 90);
    tick();

    EXPECT_EQ(events.count("connected"), 1);
    EXPECT_EQ(display.requests(), QList<DisplayState>{DisplayState::On});
    // Two separate sends are expected, each pressing and releasing the same key, so no key is left
    // held down.
    const QList<KeyStroke> tap{{0x14, KeyMessage::KeyDown}, {0x14, KeyMessage::KeyUp}};
    EXPECT_EQ(vorn::keyboard::keyboard().sentInputs(), (QList<QList<KeyStroke>>{tap, tap}));
}

// The presence of a battery picks the value, not the line: the adapter is connected in both rows,
// yet 55 percent gives the battery value 2 and no battery gives the mains value 3.
TEST_F(PowerManagerTest, WithoutASystemBatteryTheMainsValueApplies)
{
    store(QByteArray(balanced) + ".ac=3\n" + balanced + ".dc=2\n");
    const struct {
        int percent;
        quint32 action;
    } cases[] = {{-1, 3}, {55, 2}};
    for (const auto& c : cases) {
        events.clear();
        supplies(Line::On, c.percent);
        PowerManager& power = start();
        tick();
        EXPECT_TRUE(events.contains(QStringLiteral("action %1").arg(c.action))) << c.percent;
        EXPECT_EQ(power.getCurrentBehaviorIndex(), c.action);
    }
}

// Asking for the index also remembers it as reported, so the next tick sees no change.
TEST_F(PowerManagerTest, AnActionAskedForIsNotReportedAgainByTheNextTick)
{
    PowerManager& power = start();
    EXPECT_EQ(power.getCurrentBehaviorIndex(), 1u);
    tick();
    EXPECT_TRUE(events.isEmpty());

    // The default supplies include a battery, so the battery value is the one that counts here.
    store(QByteArray(balanced) + ".dc=0\n");
    tick();
    EXPECT_EQ(events, QStringList{"action 0"});
}

TEST_F(PowerManagerTest, SetPowerManagerWritesBothValuesOfTheThreeSchemesAndLeavesBalancedActive)
{
    // Another scheme is active at first, which shows that the call itself switches to balanced.
    store(QByteArray("active=") + powerSaver + "\n");
    PowerManager& power = start();
    EXPECT_TRUE(power.setPowerManager(2));
    EXPECT_EQ(schemeValues(), "2 2 2 2 2 2");
    EXPECT_EQ(storeValue("active"), balanced);
    // Start values that no scheme holds, so the 2 read below must come from the calls. A result of
    // 0 means success.
    quint32 ac = 9, dc = 9;
    EXPECT_EQ(power.getSleepButtonBehaviorAC(ac), 0u);
    EXPECT_EQ(power.getSleepButtonBehaviorDC(dc), 0u);
    EXPECT_EQ(ac, 2u);
    EXPECT_EQ(dc, 2u);

    // The one-sided setters leave the other half alone. Battery values come first in the text, so
    // it reads 4 4 4 0 0 0.
    EXPECT_TRUE(power.setPowerManagerAC(0));
    EXPECT_TRUE(power.setPowerManagerDC(4));
    EXPECT_EQ(schemeValues(), "4 4 4 0 0 0");
}

// The refused scheme is the first in line, and the battery pass ends there with its three values
// still 1. The mains pass runs nevertheless and balanced becomes active, but the overall result is
// false.
TEST_F(PowerManagerTest, ARefusedBatteryWriteStillRunsTheMainsPass)
{
    store(QByteArray("fail.PowerWriteDCValueIndex.") + powerSaver + "=5\n");
    PowerManager& power = start();
    EXPECT_FALSE(power.setPowerManager(2));
    EXPECT_EQ(schemeValues(), "1 1 1 2 2 2");
    EXPECT_EQ(storeValue("active"), balanced);
    EXPECT_FALSE(power.setPowerManagerDC(2));
    EXPECT_TRUE(power.setPowerManagerAC(0));
}

TEST_F(PowerManagerTest, AValueThatDoesNotReadBackFails)
{
    // The library loses mains values on writing. The setter notices by reading them back, so it
    // fails for mains while the battery setter still succeeds.
    store("drop.PowerWriteACValueIndex=1\n");
    PowerManager& power = start();
    EXPECT_FALSE(power.setPowerManager(2));
    EXPECT_FALSE(power.setPowerManagerAC(2));
    EXPECT_TRUE(power.setPowerManagerDC(2));
}

TEST_F(PowerManagerTest, ParksRestoresAndDeletesTheChoice)
{
    PowerManager& power = start();
    power.setIndex(2);
    power.saveNoPowerModeToLocal();
    EXPECT_TRUE(install.readFile("noPowerMode.ini").contains("noPowerPreviousMode=2"));
    // Moves the schemes away from the parked 2, so that the restore below has something to change.
    ASSERT_TRUE(power.setPowerManager(0));
    // Parked again before it came back (the page now shows "do nothing"):
    // the choice parked first is the one that comes back.
    power.setIndex(0);
    power.saveNoPowerModeToLocal();
    EXPECT_TRUE(install.readFile("noPowerMode.ini").contains("noPowerPreviousMode=2"));

    power.getNoPowerModeFromLocal();
    EXPECT_EQ(schemeValues(), "2 2 2 2 2 2");
    EXPECT_FALSE(QFile::exists(install.filePath("noPowerMode.ini")));

    // With the file gone, a second restore must leave this 0 in place.
    ASSERT_TRUE(power.setPowerManager(0));
    power.getNoPowerModeFromLocal();
    EXPECT_EQ(schemeValues(), "0 0 0 0 0 0") << "nothing parked, nothing restored";
}

TEST_F(PowerManagerTest, AFailedRestoreKeepsTheParkedChoiceForTheNextTry)
{
    PowerManager& power = start();
    // Parked after start, because the constructor would restore the choice and delete the file
    // itself.
    park(1);
    store("fail.PowerSetActiveScheme=5\n" + QByteArray(balanced) + ".dc=0\n");

    power.getNoPowerModeFromLocal();
    EXPECT_TRUE(QFile::exists(install.filePath("noPowerMode.ini")));

    // The new content no longer holds the failure switch, so the same call can now succeed. The 0
    // shows that the restore really writes.
    store(QByteArray(balanced) + ".dc=0\n");
    power.getNoPowerModeFromLocal();
    EXPECT_FALSE(QFile::exists(install.filePath("noPowerMode.ini")));
    EXPECT_EQ(schemeValues(), "1 1 1 1 1 1");
}

// A number from the valid range is restored. A missing key and a text that is no number both read
// as 0 and are applied, while 7 and -1 are out of range and leave the schemes as they were. The
// file is deleted in each case, so a bad value is not tried again.
TEST_F(PowerManagerTest, WhatAParkedFileHoldsDecidesTheRestore)
{
    const struct {
        QVariant parked;
        const char* values;
    } cases[] = {
        {3, "3 3 3 3 3 3"},
        {QVariant(), "0 0 0 0 0 0"},
        {7, "2 2 2 2 2 2"},
        {-1, "2 2 2 2 2 2"},
        {"sleep", "0 0 0 0 0 0"},
    };
    PowerManager& power = start();
    for (const auto& c : cases) {
        // Begins each row at 2, which tells an applied 0 or 3 from a refused value.
        ASSERT_TRUE(power.setPowerManager(2));
        park(c.parked);
        power.getNoPowerModeFromLocal();
        EXPECT_EQ(schemeValues(), c.values) << c.parked.toString().toStdString();
        EXPECT_FALSE(QFile::exists(install.filePath("noPowerMode.ini"))) << c.parked.toString().toStdString();
    }
}

TEST_F(PowerManagerTest, ConstructionRestoresAChoiceParkedBeforeARestartAndStartsFromIt)
{
    park(2);
    // A differing value in one scheme, so that the six equal values below prove the restore.
    store(QByteArray(powerSaver) + ".dc=0\n");
    PowerManager& power = start();
    EXPECT_EQ(schemeValues(), "2 2 2 2 2 2");
    EXPECT_FALSE(QFile::exists(install.filePath("noPowerMode.ini")));

    power.saveNoPowerModeToLocal();
    EXPECT_TRUE(install.readFile("noPowerMode.ini").contains("noPowerPreviousMode=2"))
        << "before the page's first setIndex the behaviour in force is parked";
}

// Behaviours 1, 2 and 3 sleep, hibernate and switch the display off. 0 and 5 do nothing, which
// shows as an absent suspend entry and no display request.
TEST_F(PowerManagerTest, AdapterRemovedBehaviourActsAtOnce)
{
    PowerManager& power = start();
    power.setAdapterRemovedBehavior(0);
    power.setAdapterRemovedBehavior(5);
    EXPECT_EQ(storeValue("suspend.sleep"), "");
    EXPECT_TRUE(display.requests().isEmpty());

    power.setAdapterRemovedBehavior(1);
    EXPECT_EQ(storeValue("suspend.sleep"), "1");
    // Sleep and hibernate use the same library call and differ just in its first argument.
    EXPECT_EQ(storeValue("suspend.last"), "hibernate=0,force=0,wakeupEventsDisabled=0");
    power.setAdapterRemovedBehavior(2);
    EXPECT_EQ(storeValue("suspend.hibernate"), "1");
    EXPECT_EQ(storeValue("suspend.last"), "hibernate=1,force=0,wakeupEventsDisabled=0");
    power.setAdapterRemovedBehavior(3);
    EXPECT_EQ(display.requests(), QList<DisplayState>{DisplayState::Off});
}

// 126 and 127 are the Windows codes for a module and a procedure that cannot be found: the first
// row has no library at all, the second one that lacks functions.
TEST_F(PowerManagerTest, WithoutThePowerLibraryEveryOperationFailsQuietly)
{
    const struct {
        const char* library;
        quint32 code;
    } cases[] = {{nullptr, 126}, {POWRPROF_PARTIAL_LIBRARY, 127}};
    for (const auto& c : cases) {
        // QFile::copy does not overwrite, so the old library has to be removed before the partial
        // one can take its place.
        QFile::remove(install.filePath("function/libpowrprof.so"));
        if (c.library)
            QFile::copy(QString::fromLatin1(c.library), install.filePath("function/libpowrprof.so"));
        park(1);
        events.clear();
        PowerManager& power = start();

        // A failed read must leave the caller's variable untouched, so the 7 has to survive both
        // calls.
        quint32 value = 7;
        EXPECT_FALSE(power.setPowerManager(1));
        EXPECT_FALSE(power.setPowerManagerAC(1));
        EXPECT_EQ(power.getSleepButtonBehaviorAC(value), c.code);
        EXPECT_EQ(power.getSleepButtonBehaviorDC(value), c.code);
        EXPECT_EQ(value, 7u);
        // 0 is the answer when no action can be read, so it does not prove that "do nothing" is
        // set.
        EXPECT_EQ(power.getCurrentBehaviorIndex(), 0u);
        power.setAdapterRemovedBehavior(1);
        power.setAdapterRemovedBehavior(2);
        tick();
        EXPECT_TRUE(events.isEmpty()) << "no action read, none reported";
        EXPECT_TRUE(QFile::exists(install.filePath("noPowerMode.ini"))) << "kept for a later restore";
    }
}

TEST_F(PowerManagerTest, AnUnreadablePowerStatusMakesThePollDoNothing)
{
    // Removed before start, so the constructor finds no supplies either and the first status and
    // level stay -1.
    QDir(install.filePath("sys")).removeRecursively();
    PowerManager& power = start();
    tick();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(power.getPowerAdapterStatusFirst(), -1);
    EXPECT_EQ(power.getBatteryLevelFirst(), -1);
    // The library works here, but without a power status it is not known whether the battery or
    // mains value applies, so the index is 0.
    EXPECT_EQ(power.getCurrentBehaviorIndex(), 0u);
}

TEST_F(PowerManagerTest, TheTimerPollsTheActionBeforeTheAdapterAndBattery)
{
    start();
    // Store and supplies both change before the event loop runs again, so one poll finds the new
    // action and the new level together.
    store(QByteArray(balanced) + ".dc=2\n");
    supplies(Line::Off, 42);
    // Waits in short slices for the real timer and stops once the battery event has arrived; the
    // limit keeps a missing event from hanging the test.
    for (int slice = 0; slice < 1000 && !events.contains("battery 42"); ++slice)
        vorn::core::waitProcessingEvents(10);
    ASSERT_TRUE(events.contains("battery 42"));
    EXPECT_LT(events.indexOf("action 2"), events.indexOf("battery 42"));
}
