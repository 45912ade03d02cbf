/*
 * Injects keys into the simulated keyboard and checks what the settings object's hook makes of
 * them: pass them on, swallow them, send the Copilot shortcut instead, or store them as a captured
 * combination. Which one happens depends on the attached accessory, the Copilot choice, the
 * window's activity and the input field's focus. Tests set these through the object and the
 * service's reports, then look at the keyboard's records and the registry.
 */
#include "ZunoFixture.h"

#include "support/LogCapture.h"
#include "keyboard/Keyboard.h"

#include <QSignalSpy>

using namespace vorn::keyboard;
using vorn::test::ZunoFixture;

namespace {

constexpr quint32 leftCtrl = 0xA2;
constexpr quint32 rightCtrl = 0xA3;
constexpr quint32 keyA = 0x41;

// Left Win goes down before C and comes up after it, so that the two form a chord.
const QList<KeyStroke> copilotShortcut{
    {0x5B, KeyMessage::KeyDown}, {0x43, KeyMessage::KeyDown}, {0x43, KeyMessage::KeyUp}, {0x5B, KeyMessage::KeyUp}};

class ZunoHookTest : public ZunoFixture {
protected:
    // Presses and releases the key with the others held; true when its
    // key-down reached the focused program.
    bool type(quint32 key, const QList<quint32>& held = {})
    {
        // The held keys go down first, so the hook already knows them as held when the key itself
        // arrives.
        for (quint32 k : held)
            keyboard().inject(k, KeyMessage::KeyDown);
        // The delivered list grows over the whole test, so only the part added from here on
        // counts; an earlier press of the same key would otherwise pass for this one.
        const qsizetype before = keyboard().delivered().size();
        keyboard().inject(key, KeyMessage::KeyDown);
        const bool reached = keyboard().delivered().mid(before).contains(KeyStroke{key, KeyMessage::KeyDown});
        keyboard().inject(key, KeyMessage::KeyUp);
        for (quint32 k : held)
            keyboard().inject(k, KeyMessage::KeyUp);
        return reached;
    }

    // Sets what a capture needs besides an attached Zuno, which the test has to report itself: the
    // hotkey action chosen, the window active and the input field focused.
    void startCapture()
    {
        zuno->setModeKeyState(1);
        zuno->setWindowsActive(true);
        zuno->setHotkeyMenualInputing(true);
    }

    // Gives the chosen kind of hotkey, its readable text and its key codes. A missing value reads
    // as an empty string.
    QStringList storedHotkey() const
    {
        return {stored("Hotkey").toString(), stored("MenualText").toString(), stored("Menual").toString()};
    }
};

} // namespace

TEST_F(ZunoHookTest, RightCtrlBecomesTheCopilotShortcutOnlyWhileAZunoIsAttached)
{
    EXPECT_TRUE(type(rightCtrl));
    reportAccessory("zuno");
    EXPECT_FALSE(type(rightCtrl)) << "the key-down is swallowed";
    EXPECT_EQ(keyboard().sentInputs(), QList<QList<KeyStroke>>{copilotShortcut});
    EXPECT_TRUE(keyboard().delivered().contains(KeyStroke{rightCtrl, KeyMessage::KeyUp}));
    EXPECT_TRUE(type(leftCtrl));

    reportAccessory("disconnected");
    EXPECT_TRUE(type(rightCtrl));
    // Still the one shortcut from before: after the removal Right Ctrl sends nothing.
    EXPECT_EQ(keyboard().sentInputs().size(), 1);
}

TEST_F(ZunoHookTest, ACopilotChoiceTakesEffectAtTheNextEvaluation)
{
    // Choice 1 is made before the attach, so the evaluation at the attach already leaves Right
    // Ctrl alone.
    zuno->setCopilotKeyState(1);
    reportAccessory("zuno");
    EXPECT_TRUE(type(rightCtrl));

    zuno->setCopilotKeyState(0);
    EXPECT_TRUE(type(rightCtrl)) << "the hook is not evaluated again yet";
    // This call evaluates the hook again, and only now does choice 0 turn Right Ctrl into the
    // shortcut.
    zuno->setWindowsActive(false);
    EXPECT_FALSE(type(rightCtrl));

    zuno->setCopilotKeyState(1);
    EXPECT_TRUE(type(rightCtrl)) << "any other choice leaves the key alone at once";
}

TEST_F(ZunoHookTest, CapturingInTheActiveWindowStoresEachCombination)
{
    reportAccessory("zuno");
    zuno->setAppExePath(QStringLiteral("/opt/app"));
    startCapture();
    QSignalSpy changed(zuno.get(), &ZunoFunctionSetting::hotkeyMenualChanged);

    EXPECT_FALSE(type(keyA, {leftCtrl}));
    EXPECT_EQ(storedHotkey(), QStringList({"Menual", "LCtrl + A", "0xA2+0x41"}));
    EXPECT_EQ(stored("QuickStart").toString(), QString());
    EXPECT_EQ(zuno->getHotkeyMenual(), QStringLiteral("LCtrl + A"));

    struct Case {
        quint32 key;
        QList<quint32> held; // a list of its own: an initializer list would point at gone temporaries
        bool reached;
        QStringList hotkey;
    };
    // The first case holds 0xA2, 0xA0 and 0x5B and types 0x44: the text names the modifiers and
    // then D, and the codes follow in the same order. The order of the cases matters: the
    // unmodified A comes right after a stored combination and so shows that text and codes are
    // emptied while "Menual" stays. The last case shows that capturing still works after such
    // clearing.
    const QList<Case> cases{
        {0x44, {leftCtrl, 0xA0, 0x5B}, false, {"Menual", "LCtrl + LShift + LWin + D", "0xA2+0xA0+0x5B+0x44"}},
        {0xBB, {0xA5}, false, {"Menual", "RAlt + =", "0xA5+0xBB"}},
        {keyA, {}, false, {"Menual", "", ""}},                // no modifier held
        {0x7C, {leftCtrl}, true, {"Menual", "", ""}},        // the mode key clears
        {leftCtrl, {}, true, {"Menual", "", ""}},            // not yet held at its own key-down
        {rightCtrl, {}, true, {"Menual", "", ""}},           // captured, not turned into Copilot
        {0x70, {rightCtrl}, false, {"Menual", "RCtrl + F1", "0xA3+0x70"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(type(c.key, c.held), c.reached) << std::hex << c.key;
        EXPECT_EQ(storedHotkey(), c.hotkey) << std::hex << c.key;
    }
    EXPECT_TRUE(keyboard().sentInputs().isEmpty());
    // One signal for the capture above and one for each case is the least; the held modifiers' own
    // key-downs may add more.
    EXPECT_GE(changed.size(), cases.size() + 1);
}

TEST_F(ZunoHookTest, NothingIsCapturedOutsideTheActiveWindowOrWithoutAZuno)
{
    // Mode, window and focus are all set here, so the missing Zuno alone keeps the combination
    // from being captured.
    startCapture();
    EXPECT_TRUE(type(keyA, {leftCtrl})) << "no Zuno attached";
    EXPECT_EQ(storedHotkey(), QStringList({"", "", ""}));

    reportAccessory("zuno");
    zuno->setHotkeyMenualInputing(true);
    zuno->setWindowsActive(false);
    EXPECT_TRUE(type(keyA, {leftCtrl}));
    EXPECT_TRUE(type(rightCtrl)) << "the field keeps the focus: Right Ctrl stays itself";
    EXPECT_EQ(storedHotkey(), QStringList({"", "", ""}));
    EXPECT_TRUE(keyboard().sentInputs().isEmpty());
}

TEST_F(ZunoHookTest, KeysAreLoggedOnlyWhileACaptureRuns)
{
    reportAccessory("zuno");
    // Keeps just the lines that tell of keys, so that other messages logged by these calls do not
    // count.
    const auto keyLines = [](const vorn::test::LogCapture& log) {
        QStringList lines;
        for (const QString& line : log.lines())
            if (line.contains(QLatin1String("keys:")) || line.contains(QLatin1String("CallNextHookEx"))
                || line.contains(QLatin1String("F13")))
                lines.append(line);
        return lines;
    };
    {
        vorn::test::LogCapture log;
        type(keyA, {leftCtrl});
        type(0x7C);
        type(rightCtrl);
        zuno->setHotkeyMenualInputing(true); // the field has the focus, the window not
        type(keyA, {0xA0});
        EXPECT_EQ(keyLines(log), QStringList());
    }
    vorn::test::LogCapture log;
    startCapture();
    type(keyA, {leftCtrl});
    // The number at the end is the key code in decimal: 65 is 0x41.
    EXPECT_TRUE(keyLines(log).contains(QStringLiteral("ZunoFunctionSetting: keys: LCtrl + A 65")))
        << keyLines(log).join('\n').toStdString();
}

TEST_F(ZunoHookTest, KeysTheObjectSendsItselfPassTheHookUnexamined)
{
    reportAccessory("zuno");
    // Everything a capture needs is on, so Win + D would be stored as a typed combination if the
    // hook examined it.
    zuno->setModeKeyState(1);
    zuno->setHotkeySuggestIndex(1);
    zuno->setWindowsActive(true);
    zuno->setHotkeyMenualInputing(true);
    // Watches from here on, so that signals from the setup above are not counted.
    QSignalSpy changed(zuno.get(), &ZunoFunctionSetting::hotkeyMenualChanged);

    zuno->runModeCommand();
    const QList<KeyStroke> showDesktop{
        {0x5B, KeyMessage::KeyDown}, {0x44, KeyMessage::KeyDown}, {0x44, KeyMessage::KeyUp}, {0x5B, KeyMessage::KeyUp}};
    EXPECT_EQ(keyboard().sentInputs(), QList<QList<KeyStroke>>{showDesktop});
    EXPECT_TRUE(keyboard().delivered().contains(KeyStroke{0x44, KeyMessage::KeyDown}));
    EXPECT_EQ(changed.size(), 0);
    // A capture would have changed this to "Menual".
    EXPECT_EQ(stored("Hotkey").toString(), QStringLiteral("Suggest"));
}
