/*
 * Drives a FramelessWindow through showing, resizing, maximising and closing and checks what it
 * reports. State changes can arrive through the event loop, so the tests poll with eventually()
 * before they compare. SignalCount and ActivityRecorder turn signals and listener calls into
 * ordered lists, so that a test can check the sequence and not just the number. The last test
 * loads the window from QML to see the maximised state reach an item of the document.
 */
#include "core/window/FramelessWindow.h"
#include "core/window/WindowActivityListener.h"

#include "core/base/EventWait.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <functional>

namespace {

// Processes events until the condition holds; false when it never does.
bool eventually(const std::function<bool()>& condition)
{
    // The condition is tried before each wait, so a state already reached costs no time. After 500
    // slices it is tried one last time.
    for (int slice = 0; slice < 500 && !condition(); ++slice)
        vorn::core::waitProcessingEvents(10);
    return condition();
}

class SignalCount {
public:
    explicit SignalCount(FramelessWindow& window)
    {
        // Both signals go into one list, which keeps their order relative to each other.
        QObject::connect(&window, &FramelessWindow::windowMaximized, [this] { events.append("maximized"); });
        QObject::connect(&window, &FramelessWindow::restoreWindow, [this] { events.append("restore"); });
    }
    QStringList events;
};

class ActivityRecorder : public vorn::core::WindowActivityListener {
public:
    // Registers itself for its own lifetime, so the recorder has to exist before the window
    // changes state. The destructor clears the listener again, or a later window would report to a
    // dead object.
    ActivityRecorder() { vorn::core::setWindowActivityListener(this); }
    ~ActivityRecorder() override { vorn::core::setWindowActivityListener(nullptr); }
    void setWindowsActive(bool isActive) override { states.append(isActive); }
    QList<bool> states;
};

} // namespace

TEST(FramelessWindow, StartsFramelessResizableWithItsCaptionStrip)
{
    FramelessWindow window;
    EXPECT_TRUE(window.flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.flags().testFlag(Qt::Window));
    EXPECT_TRUE(window.resizable());
    EXPECT_EQ(window.borderWidth(), 8);

    // The strip starts at 8,8, just inside the border, and is 150 narrower than the window: 1100
    // gives 950, 1300 gives 1150.
    window.resize(1100, 700);
    EXPECT_EQ(window.captionRect(), QRect(8, 8, 950, 35));
    window.resize(1300, 700);
    EXPECT_EQ(window.captionRect(), QRect(8, 8, 1150, 35));
}

TEST(FramelessWindow, ResizableNotifiesOnlyAChange)
{
    FramelessWindow window;
    int notified = 0;
    QObject::connect(&window, &FramelessWindow::resizableChanged, [&] { ++notified; });
    // The window starts resizable, so this call changes nothing. The first false notifies, the
    // second does not, and true through the property notifies again, which makes 2.
    window.setResizable(true);
    window.setResizable(false);
    window.setResizable(false);
    window.setProperty("resizable", true);
    EXPECT_EQ(notified, 2);
    EXPECT_TRUE(window.resizable());
}

TEST(FramelessWindow, ReportsMaximisingAndRestoringButNotMinimising)
{
    FramelessWindow window;
    SignalCount count(window);
    window.resize(1100, 700);
    window.show();
    ASSERT_TRUE(eventually([&] { return window.isExposed() || window.visibility() == QWindow::Windowed; }));
    // Showing the window may already have recorded something, and the comparisons below need an
    // empty start.
    count.events.clear();

    window.showMaximized();
    EXPECT_TRUE(eventually([&] { return window.borderWidth() == 0; }));
    EXPECT_EQ(count.events, QStringList{"maximized"});

    window.showNormal();
    EXPECT_TRUE(eventually([&] { return window.borderWidth() == 8; }));
    EXPECT_EQ(count.events, (QStringList{"maximized", "restore"}));

    // Minimising adds no entry, but coming back from it adds a restore, so the list grows from 2
    // to 3.
    window.showMinimized();
    ASSERT_TRUE(eventually([&] { return window.visibility() == QWindow::Minimized; }));
    window.showNormal();
    ASSERT_TRUE(eventually([&] { return count.events.size() == 3; }));
    EXPECT_EQ(count.events, (QStringList{"maximized", "restore", "restore"}));
}

TEST(FramelessWindow, CloseOnlyHidesUntilTheCloseIsAllowed)
{
    FramelessWindow window;
    window.show();
    ASSERT_TRUE(eventually([&] { return window.isVisible(); }));

    // A refused close returns false although the window disappears. The handle tells the cases
    // apart: an accepted close destroys the native window and leaves handle() null.
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_NE(window.handle(), nullptr) << "hidden, still there for the tray";

    window.show();
    window.allowClose(true);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.handle(), nullptr);

    window.show();
    EXPECT_TRUE(window.close()) << "the allowance stays";
}

TEST(FramelessWindow, TellsTheActivityListenerItsState)
{
    ActivityRecorder recorder;
    FramelessWindow window;
    // Gives the activation somewhere to go, so that the first window becomes inactive while it is
    // still shown.
    QWindow other;
    window.show();
    window.requestActivate();
    // The whole list is compared, so a repeated report of the same state fails the test too.
    ASSERT_TRUE(eventually([&] { return recorder.states == QList<bool>{true}; }));
    other.show();
    other.requestActivate();
    ASSERT_TRUE(eventually([&] { return recorder.states == (QList<bool>{true, false}); }));
}

TEST(FramelessWindow, TheRootDocumentsFirstItemAdaptsToTheMaximisedState)
{
    qmlRegisterType<FramelessWindow>("an.window", 1, 0, "FramelessWindow");
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nimport an.window 1.0\n"
                    "FramelessWindow { width: 1100; height: 700; visible: true\n"
                    "  Item { objectName: 'first'; property var maximized: 'unset'\n"
                    "    function adjustWhenMaximized(isMax) { maximized = isMax } }\n"
                    "  Item { objectName: 'second' } }");
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto* window = qobject_cast<FramelessWindow*>(engine.rootObjects().first());
    ASSERT_NE(window, nullptr);
    // value(0) gives null for an empty list, which the next assertion catches.
    QQuickItem* first = window->contentItem()->childItems().value(0);
    ASSERT_NE(first, nullptr);

    window->showMaximized();
    ASSERT_TRUE(eventually([&] { return first->property("maximized") == QVariant(true); }));
    window->showNormal();
    ASSERT_TRUE(eventually([&] { return first->property("maximized") == QVariant(false); }));
}
