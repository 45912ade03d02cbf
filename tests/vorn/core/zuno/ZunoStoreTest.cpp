/*
 * Drives the Zuno settings object through its setters and through simulated accessory and battery
 * reports, then checks what comes out. Results are read in four places: the getters, the values in
 * the store, the data sent to the service and the signals counted by a spy. The helpers stored()
 * and store() go past the object, so a test can tell what is saved from what a getter lets
 * through. Several getters return an empty default although a value is stored, because another
 * choice is active.
 */
#include "ZunoFixture.h"

#include "core/zuno/DownloadedMcuFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>

using vorn::test::ZunoFixture;

namespace {

class ZunoStoreTest : public ZunoFixture {};

} // namespace

TEST_F(ZunoStoreTest, AFreshUserReadsTheDefaults)
{
    EXPECT_EQ(zuno->getCopilotKeyState(), 0);
    EXPECT_FALSE(zuno->getScreenRotationState());
    EXPECT_EQ(zuno->getModeKeyState(), 0);
    EXPECT_EQ(zuno->getAppExePath(), QString());
    EXPECT_EQ(zuno->getFileToRegistry(), QString());
    EXPECT_EQ(zuno->getFolderToRegistry(), QString());
    EXPECT_EQ(zuno->getHotkeyMenual(), QString());
    EXPECT_EQ(zuno->getHotkeySuggestIndex(), 0);
    EXPECT_EQ(zuno->getWakeUpStatus(), 0);
    EXPECT_EQ(zuno->getCurrentPowerModeText(), QString());
    EXPECT_EQ(zuno->modeListHotkey().size(), 12);
}

TEST_F(ZunoStoreTest, EachQuickStartTargetCountsOnlyWhileItsSubModeIsChosen)
{
    // Setting a target also chooses its action: the mode key goes from 0 to 2 without a call to
    // setModeKeyState.
    zuno->setAppExePath(QStringLiteral("/opt/app/run"));
    EXPECT_EQ(zuno->getAppExePath(), QStringLiteral("/opt/app/run"));
    EXPECT_EQ(zuno->getModeKeyState(), 2);

    // Choosing 2 again is not a no-op although the mode key is 2 already. It empties the sub-mode,
    // and the getter then hides the path that is still stored.
    zuno->setModeKeyState(2);
    EXPECT_EQ(zuno->getAppExePath(), QString()) << "choosing the action clears its sub-mode";
    EXPECT_EQ(stored("App").toString(), QStringLiteral("/opt/app/run")) << "the target stays stored";

    zuno->setAppExePath(QStringLiteral("/opt/other"));
    // Each of the three setters takes the sub-mode over from the one before, so the getter that
    // answered until now turns empty.
    zuno->saveFileToRegistry(QStringLiteral("/home/u/notes.txt"));
    EXPECT_EQ(zuno->getAppExePath(), QString());
    EXPECT_EQ(zuno->getFileToRegistry(), QStringLiteral("/home/u/notes.txt"));
    zuno->saveFolderToRegistry(QStringLiteral("/home/u"));
    EXPECT_EQ(zuno->getFileToRegistry(), QString());
    EXPECT_EQ(zuno->getFolderToRegistry(), QStringLiteral("/home/u"));
    zuno->setAppExePath(QStringLiteral("/opt/other"));
    EXPECT_EQ(zuno->getAppExePath(), QStringLiteral("/opt/other"));

    // The action is stored as a word, not as its number. The 7 ends up as "Mode", the same word as
    // 0.
    const QList<QPair<int, QString>> actions{{1, "Hotkey"}, {2, "QuickStart"}, {0, "Mode"}, {7, "Mode"}};
    for (const auto& [state, word] : actions) {
        zuno->setModeKeyState(state);
        EXPECT_EQ(stored("ModeKey").toString(), word) << state;
        EXPECT_EQ(stored("Hotkey").toString(), QString()) << state;
        EXPECT_EQ(stored("QuickStart").toString(), QString()) << state;
    }
}

TEST_F(ZunoStoreTest, SuggestedShortcutsAndTheManualHotKeyShareTheHotkeyAction)
{
    zuno->setModeKeyState(1);
    zuno->setHotkeySuggestIndex(3);
    EXPECT_EQ(zuno->getHotkeySuggestIndex(), 3);
    EXPECT_EQ(stored("Hotkey").toString(), QStringLiteral("Suggest"));

    // The stored suggestion is still 3 here, but with "Menual" as the source its getter gives 0.
    store("Hotkey", QStringLiteral("Menual"));
    store("MenualText", QStringLiteral("LCtrl + D"));
    EXPECT_EQ(zuno->getHotkeyMenual(), QStringLiteral("LCtrl + D"));
    EXPECT_EQ(zuno->getHotkeySuggestIndex(), 0);
    zuno->setHotkeySuggestIndex(0);
    EXPECT_EQ(stored("Hotkey").toString(), QStringLiteral("Menual")) << "the empty entry keeps the source";
    EXPECT_EQ(stored("Suggest").toInt(), 0);

    // The table has 12 entries, so 11 is the last index in range. Choosing it takes the source
    // back from the manual hot key, whose text then no longer shows.
    zuno->setHotkeySuggestIndex(11);
    EXPECT_EQ(zuno->getHotkeySuggestIndex(), 11);
    EXPECT_EQ(zuno->getHotkeyMenual(), QString());
    // The range is checked on reading, so a number that reached the store by another way, here one
    // past the end, reads as 0.
    store("Suggest", 12);
    EXPECT_EQ(zuno->getHotkeySuggestIndex(), 0) << "outside the table";
}

TEST_F(ZunoStoreTest, SettingsSurviveARestartInTheirKindsButTheWakeUpChoiceDoesNot)
{
    QSignalSpy copilot(zuno.get(), &ZunoFunctionSetting::ZunoCopilotKeyStateChanged);
    zuno->setCopilotKeyState(1);
    zuno->setCopilotKeyState(1);
    EXPECT_EQ(copilot.size(), 1);
    zuno->setScreenRotationState(true);
    zuno->setWakeUpStatus(2);

    restart();
    EXPECT_EQ(zuno->getCopilotKeyState(), 1);
    EXPECT_TRUE(zuno->getScreenRotationState());
    // The 2 is still in the store, as the next check shows, but after a restart the getter starts
    // from 0 again.
    EXPECT_EQ(zuno->getWakeUpStatus(), 0);
    EXPECT_EQ(stored("WakeupKeyValue").toInt(), 2);
    EXPECT_EQ(stored("ScreenRotation").toString(), QStringLiteral("true"));
}

TEST_F(ZunoStoreTest, ThePowerModeTextSignalsOnlyAChange)
{
    QSignalSpy changed(zuno.get(), &ZunoFunctionSetting::currentPowerModeTextChanged);
    zuno->setPowerModeChanged(QStringLiteral("Balanced"));
    zuno->setPowerModeChanged(QStringLiteral("Balanced"));
    // An empty text counts as a change like any other: "Balanced" signals, its repeat does not,
    // the empty text does, which makes two.
    zuno->setPowerModeChanged(QString());
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(zuno->getCurrentPowerModeText(), QString());
}

TEST_F(ZunoStoreTest, WakeUpChoicesReachTheServiceAsMinutes)
{
    for (int index : {-1, 0, 1, 2, 3, 5, 5, -7})
        zuno->setWakeUpStatus(index);
    // Eight calls are expected to give six messages, so a choice does not always lead to one. The
    // store keeps the index as it was passed, even the negative -7, and not the minutes.
    EXPECT_EQ(sentData("setZunoWakeUpValue", 6), QStringList({"255", "5", "10", "30", "0", "255"}));
    EXPECT_EQ(stored("WakeupKeyValue").toInt(), -7);
}

TEST_F(ZunoStoreTest, TheBatteryNoticeComesOncePerFallBelowTwentyWithAZuno)
{
    QSignalSpy notices(zuno.get(), &ZunoFunctionSetting::showZunoBetteryLow);
    // The levels fall below twenty twice. The first 19 gives a notice, 18 is still the same fall,
    // 21 arms the notice again and the last 19 gives the second.
    const auto levels = [this] {
        for (int level : {25, 19, 18, 21, 19})
            zuno->onBatteryLevelChanged(level);
    };
    levels();
    EXPECT_EQ(notices.size(), 0) << "no Zuno attached";

    reportAccessory("zuno");
    levels();
    EXPECT_EQ(notices.size(), 2);
    // The levels ended at 19 with the notice already given, so without this report the 10 would
    // bring no third one.
    reportAccessory("zuno");
    zuno->onBatteryLevelChanged(10);
    EXPECT_EQ(notices.size(), 3) << "an accessory report arms the notice again";
}

TEST_F(ZunoStoreTest, EveryKnownAccessoryButTheZunoMeansTheZunoIsGone)
{
    QSignalSpy notices(zuno.get(), &ZunoFunctionSetting::showZunoBetteryLow);
    // "something new" stands once after "zuno" and once after "disconnected": an unknown word
    // leaves the state as it was, attached the first time and gone the second.
    const QList<QPair<QString, bool>> reports{
        {"zuno", true}, {"dock", false}, {"zuno", true}, {"graphics", false}, {"zuno", true},
        {"graphicscirra", false}, {"zuno", true}, {"something new", true}, {"disconnected", false},
        {"something new", false},
    };
    for (const auto& [word, attached] : reports) {
        reportAccessory(word);
        // Only the notice for the level below may count. The level is 5 in each round, so it is
        // the report that arms the notice anew.
        notices.clear();
        zuno->onBatteryLevelChanged(5);
        EXPECT_EQ(notices.size(), attached ? 1 : 0) << word.toStdString();
    }
}

TEST_F(ZunoStoreTest, TheFirmwareRequestNamesTheDownloadInsideTheFirmwareFolder)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/function/MCU/");
    // The empty name and ".." lead to no request. "../../zuno_v3.bin" is cut to its last part, so
    // it cannot lead out of the folder, and four names give two requests.
    for (const char* name : {"", "..", "../../zuno_v3.bin", "zuno_v4.bin"}) {
        vorn::core::setDownloadedMcuFileName(QString::fromLatin1(name));
        zuno->requestMcuUpdate();
    }
    // The name is held outside the fixture, so it is emptied here to keep it from reaching later
    // tests.
    vorn::core::setDownloadedMcuFileName(QString());
    EXPECT_EQ(sentData("requestZunoMcuUpdate", 2), QStringList({folder + "zuno_v3.bin", folder + "zuno_v4.bin"}));
}
