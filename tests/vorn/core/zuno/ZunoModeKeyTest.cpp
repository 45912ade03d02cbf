/*
 * Chooses an action for the mode key, by planting registry values or through the object's setters,
 * and checks what running it does: open a path, start a program, send keys, switch the power mode
 * or log a warning. Recorders stand in for the desktop's URL handling, the process launcher and
 * the keyboard, so nothing is opened or started for real. Values planted after the object was made
 * still take effect, so the command depends on the registry as it is when it runs.
 */
#include "ZunoFixture.h"

#include "support/LogCapture.h"
#include "UrlRecorder.h"
#include "keyboard/Keyboard.h"
#include "programs/RecordingProcessLauncher.h"

#include <QSignalSpy>
#include <QUrl>

using namespace vorn::keyboard;
using vorn::programs::RecordingProcessLauncher;
using vorn::test::ZunoFixture;

namespace {

class ZunoModeKeyTest : public ZunoFixture {
protected:
    void SetUp() override
    {
        ZunoFixture::SetUp();
        vorn::programs::setLauncher(&launcher);
    }
    void TearDown() override
    {
        // The launcher is a member of this fixture, so the global must let go of it before it is
        // destroyed.
        vorn::programs::setLauncher(nullptr);
        ZunoFixture::TearDown();
    }

    // Chooses an action, its sub-mode and the sub-mode's target as stored values.
    void configure(const QString& action, const QString& subMode, const QVariant& target)
    {
        // The values form a chain, each naming the next: for a file, "ModeKey" holds "QuickStart",
        // "QuickStart" holds "File" and "File" holds the path. With an empty sub-mode there is no
        // name to store a target under, and targets from earlier cases stay where they are.
        store("ModeKey", action);
        store(action, subMode);
        if (!subMode.isEmpty())
            store(subMode, target);
    }

    QStringList warnings(const vorn::test::LogCapture& log) const
    {
        QStringList found;
        // Lines that go on with "Mode:" are logged by the command too but are not warnings, so
        // they are left out.
        for (const QString& line : log.lines())
            if (line.startsWith(QLatin1String("runModeCommand: ")) && !line.startsWith(QLatin1String("runModeCommand: Mode:")))
                found.append(line);
        return found;
    }

    static QList<KeyStroke> chord(quint32 first, quint32 second)
    {
        return {{first, KeyMessage::KeyDown}, {second, KeyMessage::KeyDown}, {second, KeyMessage::KeyUp},
                {first, KeyMessage::KeyUp}};
    }

    RecordingProcessLauncher launcher;
    vorn::test::UrlRecorder urls;
};

} // namespace

TEST_F(ZunoModeKeyTest, EachKindOfActionIsCarriedOutOrWarnedAbout)
{
    const QString program = desktop.writeFile(QStringLiteral("bin/tool"), "#!/bin/sh\n", true);
    // The blanks and the semicolon show that the path arrives whole, neither split nor read as a
    // command line. The file is not executable, which the "App" case with it relies on.
    const QString plainFile = desktop.writeFile(QStringLiteral("doc/a b;rm -rf x.txt"), "text");
    struct Case {
        QString subMode;
        QVariant target;
        QStringList opened;
        QStringList started;
        QList<QList<KeyStroke>> keys;
        QString warning;
    };
    const QString noTarget = QStringLiteral("runModeCommand: 未配置有效的模式或路径");
    // Paths and file URLs lead to the same local path, but a bare "file:" leaves an empty one and
    // counts as no target. Suggestion 0 is valid and has no keys, so it does nothing and gives no
    // warning, while 12 is one past the last and "two" is no number. "0x100" yields no code, as
    // its low byte is 0.
    const QList<Case> cases{
        {"Folder", desktop.path("doc"), {desktop.path("doc")}, {}, {}, {}},
        {"File", plainFile, {plainFile}, {}, {}, {}},
        {"Folder", QUrl::fromLocalFile(desktop.path("doc")).toString(), {desktop.path("doc")}, {}, {}, {}},
        {"File", QUrl::fromLocalFile(plainFile).toString(), {plainFile}, {}, {}, {}},
        {"File", "file:", {}, {}, {}, noTarget},
        {"App", program, {}, {program}, {}, {}},
        {"App", plainFile, {}, {}, {}, "runModeCommand: 应用程序不存在或不可执行:" + plainFile},
        {"App", desktop.path("bin/missing"), {}, {}, {}, "runModeCommand: 应用程序不存在或不可执行:" + desktop.path("bin/missing")},
        {"Suggest", "1", {}, {}, {chord(0x5B, 0x44)}, {}},
        {"Suggest", "0", {}, {}, {}, {}},
        {"Suggest", "12", {}, {}, {}, "runModeCommand: Suggest 索引无效:12"},
        {"Suggest", "two", {}, {}, {}, "runModeCommand: Suggest 索引无效:two"},
        {"Menual", "0x5B+0x44", {}, {}, {chord(0x5B, 0x44)}, {}},
        {"Menual", "0x100", {}, {}, {}, "runModeCommand: Menual 快捷键码无效:0x100"},
        {"Folder", "", {}, {}, {}, noTarget},
        {"", "", {}, {}, {}, noTarget},
        {"Mode", "", {}, {}, {}, noTarget},
    };
    for (const Case& c : cases) {
        const std::string name = (c.subMode + ' ' + c.target.toString()).toStdString();
        // The recorders live through the loop, so without clearing them a case would also see what
        // earlier ones did.
        urls.opened.clear();
        launcher.clear();
        keyboard().clearRecords();
        // The two hotkey kinds are read under "Hotkey", the rest under "QuickStart".
        configure(c.subMode == "Suggest" || c.subMode == "Menual" ? "Hotkey" : "QuickStart", c.subMode, c.target);
        // Started after the values are stored, so the log holds what the command itself writes.
        vorn::test::LogCapture log;

        zuno->runModeCommand();

        EXPECT_EQ(urls.opened, c.opened) << name;
        QStringList started;
        for (const auto& call : launcher.calls()) {
            EXPECT_TRUE(call.detached) << name;
            EXPECT_TRUE(call.request.arguments.isEmpty()) << name;
            started.append(call.request.program);
        }
        EXPECT_EQ(started, c.started) << name;
        EXPECT_EQ(keyboard().sentInputs(), c.keys) << name;
        EXPECT_EQ(warnings(log), c.warning.isEmpty() ? QStringList() : QStringList{c.warning}) << name;
    }
}

TEST_F(ZunoModeKeyTest, TheModeKeySwitchesThePowerModeUnlessAnotherActionIsChosen)
{
    QSignalSpy next(zuno.get(), &ZunoFunctionSetting::powerChangedNext);
    QSignalSpy display(zuno.get(), &ZunoFunctionSetting::modeKeyPressed);
    pressZunoKey(22); // a display entry, but no window to show it in
    // Nothing is stored under "ModeKey" yet, and the key switches the power mode just as it does
    // with "Mode" stored below. These two presses make up the count of 2.
    pressZunoKey(21);
    store("ModeKey", "Mode");
    pressZunoKey(21);
    EXPECT_EQ(next.size(), 2);

    vorn::test::LogCapture log;
    // State 2 picks an action that has no sub-mode yet, so the press ends in a warning and the
    // power mode is left alone.
    zuno->setModeKeyState(2);
    pressZunoKey(21);
    EXPECT_EQ(next.size(), 2);
    EXPECT_EQ(warnings(log), QStringList{"runModeCommand: 未配置有效的模式或路径"});

    zuno->setModeKeyState(1);
    // Suggestion 4 is Win + E, sent as the chord 0x5B, 0x45.
    zuno->setHotkeySuggestIndex(4);
    pressZunoKey(21);
    EXPECT_EQ(keyboard().sentInputs(), QList<QList<KeyStroke>>{chord(0x5B, 0x45)});
    EXPECT_EQ(display.size(), 0);
}
