/*
 * Feeds key strokes to the keyboard and checks what a KeyPressListener does with them: bring the
 * root window back, write a log line, or let the key pass. The fixture loads a hidden
 * FramelessWindow as the engine's root object, each test builds its listener on that engine, and
 * chord() plays the keys. What got through is read back from the keyboard's records, which are
 * cleared before and after each test.
 */
#include "core/window/FramelessWindow.h"
#include "core/window/KeyPressListener.h"

#include "support/LogCapture.h"
#include "keyboard/Keyboard.h"

#include <QQmlApplicationEngine>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

using namespace vorn::keyboard;

namespace {

class KeyPressListenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        keyboard().clearRecords();
        qmlRegisterType<FramelessWindow>("an.window", 1, 0, "FramelessWindow");
        // The window starts hidden, so if it is visible later, the test or the listener has shown
        // it.
        engine.loadData("import an.window 1.0\nFramelessWindow { width: 400; height: 300; visible: false }");
        ASSERT_EQ(engine.rootObjects().size(), 1);
        window = qobject_cast<QWindow*>(engine.rootObjects().first());
        ASSERT_NE(window, nullptr);
    }

    void TearDown() override { keyboard().clearRecords(); }

    // Holds the keys, presses the key, then lets everything go.
    void chord(std::initializer_list<quint32> held, quint32 key)
    {
        // The held keys have to be down before the key arrives and are released after it, so that
        // no chord leaves keys pressed for the next one.
        for (quint32 k : held)
            keyboard().inject(k, KeyMessage::KeyDown);
        keyboard().inject(key, KeyMessage::KeyDown);
        keyboard().inject(key, KeyMessage::KeyUp);
        for (quint32 k : held)
            keyboard().inject(k, KeyMessage::KeyUp);
    }

    bool delivered(quint32 key) const { return keyboard().delivered().contains(KeyStroke{key, KeyMessage::KeyDown}); }

    QQmlApplicationEngine engine;
    // Points at the engine's root object, which the engine owns.
    QWindow* window = nullptr;
};

} // namespace

TEST_F(KeyPressListenerTest, BothShiftsAndAppsBringTheHiddenWindowBackNormal)
{
    KeyPressListener listener(&engine);
    vorn::test::LogCapture log;
    // Maximised and then hidden, the window has two things to undo: the chord must show it and
    // also clear the maximised state.
    window->showMaximized();
    window->hide();

    chord({key::leftShift, key::rightShift}, key::apps);

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowStates(), Qt::WindowNoState);
    EXPECT_FALSE(delivered(key::apps)) << "the press is swallowed";
    EXPECT_TRUE(delivered(key::leftShift));
    EXPECT_TRUE(log.lines().contains("LShift + RShift + APPS has pressed!"));
}

TEST_F(KeyPressListenerTest, OneShiftOrAnotherMessageIsNotTheChord)
{
    KeyPressListener listener(&engine);
    chord({key::leftShift}, key::apps);
    chord({key::rightShift}, key::apps);
    // Both shifts are down here, but apps comes as SystemKeyDown, which does not count. It is
    // recorded under that message, so the two KeyDown strokes counted below are those of the
    // chords above.
    keyboard().inject(key::leftShift, KeyMessage::KeyDown);
    keyboard().inject(key::rightShift, KeyMessage::KeyDown);
    keyboard().inject(key::apps, KeyMessage::SystemKeyDown);

    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(keyboard().delivered().count(KeyStroke{key::apps, KeyMessage::KeyDown}), 2);
}

TEST_F(KeyPressListenerTest, LeftControlAltWithF13OrF12IsOnlyLogged)
{
    KeyPressListener listener(&engine);
    vorn::test::LogCapture log;
    chord({key::leftControl, key::leftAlt}, key::f13);
    chord({key::leftControl, key::leftAlt}, key::f12);
    chord({key::rightControl, key::rightAlt}, key::f12);
    chord({key::rightControl, key::rightAlt}, key::f13);

    // Four chords give two lines, as only the left-hand pair is logged. Logging holds nothing
    // back: f12 is delivered once for each pair.
    EXPECT_EQ(log.lines().filter("has recevied key event").size(), 2);
    EXPECT_TRUE(log.lines().contains("has recevied key event LCtrl + LAlt + F13 from Ec."));
    EXPECT_TRUE(log.lines().contains("has recevied key event LCtrl + LAlt + F12 from keyboard."));
    EXPECT_TRUE(delivered(key::f13));
    EXPECT_EQ(keyboard().delivered().count(KeyStroke{key::f12, KeyMessage::KeyDown}), 2);
}

TEST_F(KeyPressListenerTest, AGoneListenerNoLongerWatches)
{
    {
        // The inner scope ends the listener while engine and window live on, so the chord that
        // restores the window in the first test now has no effect.
        KeyPressListener listener(&engine);
        EXPECT_EQ(currentKeyListener, &listener);
    }
    EXPECT_EQ(currentKeyListener, nullptr);
    chord({key::leftShift, key::rightShift}, key::apps);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(delivered(key::apps));
}
