#include "power/PowerLibrary.h"
#include "support/TempInstallation.h"

#include <QFile>
#include <gtest/gtest.h>

using vorn::power::PowerLibrary;
using vorn::power::PowerSource;

namespace {

const QUuid powerSaver(QStringLiteral("{a1841308-3541-4fab-bc81-f71556f20b4a}"));
const QUuid highPerformance(QStringLiteral("{8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c}"));
const QUuid balanced(QStringLiteral("{381b4222-f694-41f0-9685-ff5bb260df2e}"));
const QUuid buttons(QStringLiteral("{4f971e89-eebd-4455-a8de-9e59040e7347}"));
const QUuid sleepButton(QStringLiteral("{96996bc0-ad50-47ec-923b-6f41874dd9eb}"));

// The stand-in keeps its store in the installation's function folder.
class StandInLibrary : public ::testing::Test {
protected:
    void SetUp() override { install.writeFile("function/.keep", ""); }

    QByteArray store() const { return install.readFile("function/powrprof-store.ini"); }
    // Knobs share the file with the stored values, so setting them means writing the store.
    void knobs(const QByteArray& lines) const { install.writeFile("function/powrprof-store.ini", lines); }

    // Fixes the group and the setting, so that tests vary just source and scheme. A failed read
    // leaves value as the caller preset it.
    quint32 read(PowerSource source, const QUuid& scheme, quint32* value)
    {
        return library.readValueIndex(source, scheme, buttons, sleepButton, value);
    }

    // Declared before the library, so the installation is there first and is destroyed last.
    vorn::test::TempInstallation install;
    PowerLibrary library{QStringLiteral(POWRPROF_LIBRARY)};
};

} // namespace

TEST_F(StandInLibrary, StartsWithBalancedActiveAndSleepEverywhere)
{
    QUuid active;
    ASSERT_EQ(library.getActiveScheme(&active), 0u);
    EXPECT_EQ(active, balanced);
    for (const QUuid& scheme : {powerSaver, highPerformance, balanced}) {
        for (PowerSource source : {PowerSource::Ac, PowerSource::Dc}) {
            // The preset differs from the expected 1, so a call that reports success without
            // giving a value is noticed.
            quint32 value = 99;
            EXPECT_EQ(read(source, scheme, &value), 0u);
            EXPECT_EQ(value, 1u);
        }
    }
}

TEST_F(StandInLibrary, KeepsTheActiveSchemeAndEachValueInItsStore)
{
    ASSERT_EQ(library.setActiveScheme(powerSaver), 0u);
    ASSERT_EQ(library.writeValueIndex(PowerSource::Dc, powerSaver, buttons, sleepButton, 2), 0u);
    ASSERT_EQ(library.writeValueIndex(PowerSource::Ac, highPerformance, buttons, sleepButton, 0), 0u);

    // A second object has seen none of the writes, so what it reads must come from the store.
    PowerLibrary reloaded{QStringLiteral(POWRPROF_LIBRARY)};
    QUuid active;
    quint32 dc = 9, ac = 9, untouched = 9;
    ASSERT_EQ(reloaded.getActiveScheme(&active), 0u);
    EXPECT_EQ(active, powerSaver);
    EXPECT_EQ(reloaded.readValueIndex(PowerSource::Dc, powerSaver, buttons, sleepButton, &dc), 0u);
    EXPECT_EQ(reloaded.readValueIndex(PowerSource::Ac, highPerformance, buttons, sleepButton, &ac), 0u);
    // Only the Dc value of this scheme was written. Its Ac value must still be the initial 1,
    // which shows that the two sources are kept apart.
    EXPECT_EQ(reloaded.readValueIndex(PowerSource::Ac, powerSaver, buttons, sleepButton, &untouched), 0u);
    EXPECT_EQ(dc, 2u);
    EXPECT_EQ(ac, 0u);
    EXPECT_EQ(untouched, 1u);
}

TEST_F(StandInLibrary, UnknownSchemesAndSettingsAreNotFound)
{
    // A fresh random id matches no known scheme. Code 2 is the Windows "file not found" error.
    const QUuid userScheme = QUuid::createUuid();
    quint32 value = 7;
    EXPECT_EQ(library.setActiveScheme(userScheme), 2u);
    EXPECT_EQ(library.writeValueIndex(PowerSource::Ac, userScheme, buttons, sleepButton, 1), 2u);
    // Here the scheme is known and the setting is not, which must give the same code.
    EXPECT_EQ(library.readValueIndex(PowerSource::Ac, balanced, buttons, QUuid::createUuid(), &value), 2u);
    EXPECT_EQ(value, 7u) << "a failed read leaves the value alone";
}

TEST_F(StandInLibrary, FaultKnobsFailOrDropCallsForAllSchemesOrOne)
{
    // A knob names the effect, the function and, if wanted, one scheme. A fail knob's value is the
    // code returned; a drop knob lets the call report 0 but keeps nothing. So the Dc write fails
    // with 5 for powerSaver and still stores 2 for balanced.
    knobs("fail.PowerWriteDCValueIndex.a1841308-3541-4fab-bc81-f71556f20b4a=5\n"
          "drop.PowerWriteACValueIndex=1\n"
          "fail.PowerGetActiveScheme=1168\n");

    EXPECT_EQ(library.writeValueIndex(PowerSource::Dc, powerSaver, buttons, sleepButton, 2), 5u);
    EXPECT_EQ(library.writeValueIndex(PowerSource::Dc, balanced, buttons, sleepButton, 2), 0u);
    EXPECT_EQ(library.writeValueIndex(PowerSource::Ac, balanced, buttons, sleepButton, 3), 0u);
    QUuid active;
    EXPECT_EQ(library.getActiveScheme(&active), 1168u);

    // The reads' return codes are not looked at. The preset 0 matches neither expected value, so a
    // failed read would show below.
    quint32 dc = 0, ac = 0;
    read(PowerSource::Dc, balanced, &dc);
    read(PowerSource::Ac, balanced, &ac);
    EXPECT_EQ(dc, 2u);
    EXPECT_EQ(ac, 1u) << "the dropped write kept nothing";
}

TEST_F(StandInLibrary, SuspendRequestsAreCountedNeverPerformed)
{
    // The first argument chooses hibernation over sleep: one call without it and two with it give
    // the counts 1 and 2, and the last entry keeps the arguments of the latest call.
    EXPECT_TRUE(library.setSuspendState(false, false, false));
    EXPECT_TRUE(library.setSuspendState(true, false, false));
    EXPECT_TRUE(library.setSuspendState(true, false, false));
    const QByteArray kept = store();
    EXPECT_TRUE(kept.contains("suspend.sleep=1\n")) << kept.constData();
    EXPECT_TRUE(kept.contains("suspend.hibernate=2\n")) << kept.constData();
    EXPECT_TRUE(kept.contains("suspend.last=hibernate=1,force=0,wakeupEventsDisabled=0\n")) << kept.constData();

    knobs("fail.SetSuspendState=1\n");
    EXPECT_FALSE(library.setSuspendState(false, false, false));
}

TEST(PowerLibraryLoading, AMissingLibraryOrEntryPointFailsEveryCallWithItsCode)
{
    vorn::test::TempInstallation install;
    PowerLibrary missing{QStringLiteral("./function/powrprof")};
    PowerLibrary partial{QStringLiteral(POWRPROF_PARTIAL_LIBRARY)};

    // The same calls must fail with a different code for each library: one cannot be loaded at
    // all, the other loads but exports just PowerSetActiveScheme.
    for (auto [library, code] : {std::pair{&missing, PowerLibrary::errorModuleNotFound},
                                 std::pair{&partial, PowerLibrary::errorProcedureNotFound}}) {
        QUuid active;
        quint32 value = 4;
        EXPECT_EQ(library->getActiveScheme(&active), code);
        EXPECT_EQ(library->writeValueIndex(PowerSource::Dc, balanced, buttons, sleepButton, 1), code);
        EXPECT_EQ(library->writeValueIndex(PowerSource::Ac, balanced, buttons, sleepButton, 1), code);
        EXPECT_EQ(library->readValueIndex(PowerSource::Dc, balanced, buttons, sleepButton, &value), code);
        EXPECT_EQ(library->readValueIndex(PowerSource::Ac, balanced, buttons, sleepButton, &value), code);
        // This call answers with a bool, so the failure shows as false and the code is not seen
        // here.
        EXPECT_FALSE(library->setSuspendState(false, false, false));
        EXPECT_EQ(value, 4u);
    }
    // Checked apart from the loop because this is the one call where the two libraries differ in
    // success. Entry points are thus judged one by one, not all refused when some are absent.
    EXPECT_EQ(missing.setActiveScheme(balanced), PowerLibrary::errorModuleNotFound);
    EXPECT_EQ(partial.setActiveScheme(balanced), 0u) << "the entry point that is there still works";
}
