/*
 * Checks that injected key events run through the installed hooks, newest first, before they are
 * delivered, and that the key state follows them even when a hook swallows them. Synthetic input
 * takes another path: it is recorded call by call and reaches no hook. Each test builds its own
 * Keyboard, so no hook, record or held key carries over.
 */
#include "keyboard/Keyboard.h"

#include <gtest/gtest.h>

using namespace vorn::keyboard;

TEST(Keyboard, HooksSeeEventsNewestFirstUntilOneSwallowsThem)
{
    Keyboard desktop;
    QList<QString> seen;
    const int older = desktop.installHook([&](int code, KeyMessage, quint32 key) {
        seen.append(QStringLiteral("older %1 %2").arg(code).arg(key, 0, 16));
        return HookResult::PassOn;
    });
    desktop.installHook([&](int, KeyMessage message, quint32 key) {
        seen.append(QStringLiteral("newer %1").arg(key, 0, 16));
        // Just the press of apps is swallowed. Its release passes on, so the older hook logs 5d
        // once and delivered() holds the KeyUp without its KeyDown.
        return key == key::apps && message == KeyMessage::KeyDown ? HookResult::Swallow : HookResult::PassOn;
    });

    desktop.inject(key::apps, KeyMessage::KeyDown);
    desktop.inject(key::apps, KeyMessage::KeyUp);
    // Removal goes by the number that installHook returned. F12 (7b) then meets the newer hook
    // alone.
    desktop.removeHook(older);
    desktop.inject(key::f12, KeyMessage::KeyDown);

    EXPECT_EQ(seen, (QList<QString>{"newer 5d", "newer 5d", "older 0 5d", "newer 7b"}));
    EXPECT_EQ(desktop.delivered(),
              (QList<KeyStroke>{{key::apps, KeyMessage::KeyUp}, {key::f12, KeyMessage::KeyDown}}));
}

TEST(Keyboard, KeyStateFollowsDownAndUpWhetherSwallowedOrNot)
{
    Keyboard desktop;
    desktop.installHook([](int, KeyMessage, quint32) { return HookResult::Swallow; });
    desktop.inject(key::leftShift, KeyMessage::KeyDown);
    // Alt arrives as a system key message, which must mark the key as held just as KeyDown does.
    desktop.inject(key::leftAlt, KeyMessage::SystemKeyDown);
    EXPECT_TRUE(desktop.isKeyDown(key::leftShift));
    EXPECT_TRUE(desktop.isKeyDown(key::leftAlt));
    EXPECT_FALSE(desktop.isKeyDown(key::rightShift));

    desktop.inject(key::leftShift, KeyMessage::KeyUp);
    EXPECT_FALSE(desktop.isKeyDown(key::leftShift));
    EXPECT_TRUE(desktop.delivered().isEmpty());
}

TEST(Keyboard, SyntheticInputIsRecordedPerCallAndReachesNoHook)
{
    Keyboard desktop;
    int hookCalls = 0;
    desktop.installHook([&](int, KeyMessage, quint32) {
        ++hookCalls;
        return HookResult::PassOn;
    });
    const QList<KeyStroke> tap{{key::capsLock, KeyMessage::KeyDown}, {key::capsLock, KeyMessage::KeyUp}};
    // Two equal calls must stay two entries of two strokes, not one list of four.
    desktop.sendInput(tap);
    desktop.sendInput(tap);

    EXPECT_EQ(desktop.sentInputs(), (QList<QList<KeyStroke>>{tap, tap}));
    EXPECT_EQ(hookCalls, 0);
    EXPECT_FALSE(desktop.isKeyDown(key::capsLock));

    desktop.clearRecords();
    EXPECT_TRUE(desktop.sentInputs().isEmpty());
}
