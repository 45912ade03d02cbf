// The tray controller offscreen: its menu, the three-state update button and
// its wiring, language switches, the badge on the icon, the balloon's
// language, the root window operations, the menu closing when the pointer
// leaves, and the quit order.
#include "core/window/ApplicationUpdateClient.h"
#include "core/window/RootWindow.h"
#include "core/window/TrayIconController.h"
#include "core/base/VornTiming.h"
#include "texts/SharedTexts.h"

#include "support/EventWaits.h"
#include "support/LogCapture.h"
#include "RootWindowFixture.h"
#include "support/TempInstallation.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using vorn::texts::trayMenuTextsFor;

// Counts the checks asked for and answers none of them, so a check alone never changes the tray's
// state.
class FakeUpdates final : public ApplicationUpdateClient {
public:
    void appUpdateRequestThread() override { ++checks; }
    int checks = 0;
};

// Compared exactly with icon pixels, so that a single pixel tells whether the badge covers it.
const QColor plainColor(255, 0, 0);
const QColor badgeColor(0, 0, 255);

// SetUp() prepares the files, the texts and the root window but not the tray. Each test calls
// makeTray() itself, so that it can first start a log capture or choose another start-up language.
class TrayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage badge(16, 16, QImage::Format_ARGB32);
        badge.fill(badgeColor);
        // QImage::save() does not create folders, so this one has to exist first.
        QDir().mkpath(QStringLiteral("function"));
        ASSERT_TRUE(badge.save(QStringLiteral("function/action.png")));
        // The start-up language and the menu texts are shared by all tests, and some tests switch
        // them, so each test sets them anew. Armenian gets the English texts, as the captions
        // expected below show.
        startupLanguage = QStringLiteral("Armenian");
        vorn::texts::applyTrayMenuTexts(startupLanguage);
        vorn::test::loadRootWindow(engine);
        ASSERT_NE(window(), nullptr);
    }

    // May be called repeatedly within a test: the new controller is built first, then the
    // assignment deletes the old one, so the icon, the menu and the buttons must be looked up
    // again. The buttons are told apart by their order alone, update before quit, so another
    // button in the menu breaks this lookup.
    void makeTray()
    {
        tray = std::make_unique<TrayIconController>(&engine, &updates);
        icon = tray->findChild<QSystemTrayIcon*>();
        ASSERT_NE(icon, nullptr);
        menu = icon->contextMenu();
        ASSERT_NE(menu, nullptr);
        const QList<QPushButton*> buttons = menu->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 2);
        updateButton = buttons.at(0);
        quitButton = buttons.at(1);
    }

    QWindow* window() { return vorn::core::rootWindow(&engine); }

    // Draws the icon at 32 by 32, the size that the pixel positions in these tests refer to.
    QColor iconPixel(int x, int y) const
    {
        return icon->icon().pixmap(QSize(32, 32)).toImage().pixelColor(x, y);
    }

    // The badge covers 16 to 31 in both directions, and 24,24 lies in the middle of that.
    bool showsBadge() const { return iconPixel(24, 24) == badgeColor; }

    // Members are destroyed in reverse order, so the tray goes before the updates and the engine
    // whose addresses it was given, and the installation goes last.
    vorn::test::TempInstallation installation;
    QQmlApplicationEngine engine;
    FakeUpdates updates;
    std::unique_ptr<TrayIconController> tray;
    // This pointer and the three after it belong to the current tray's objects and are stale once
    // makeTray() has replaced it.
    QSystemTrayIcon* icon = nullptr;
    QMenu* menu = nullptr;
    QPushButton* updateButton = nullptr;
    QPushButton* quitButton = nullptr;
};

TEST_F(TrayTest, BuildsItsMenuAndOnlyLogsWithoutANotificationArea)
{
    vorn::test::LogCapture log;
    makeTray();

    // Without a notification area the controller just logs this line. The menu and the icon are
    // still built, which is what lets the other tests run offscreen.
    EXPECT_TRUE(log.contains(QStringLiteral("System tray is not available on this platform.")));
    EXPECT_EQ(icon->toolTip(), QString());
    EXPECT_EQ(menu->size(), QSize(160, 100));
    EXPECT_TRUE(menu->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(menu->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(updateButton->text(), QStringLiteral("Check for updates"));
    EXPECT_EQ(quitButton->text(), QStringLiteral("Quit Vorn App"));
    EXPECT_EQ(iconPixel(24, 24), plainColor);
}

// The digit is the number the signal carries. For updates, 0 and 2 mean one was found, 1 and 3
// that there is none, and 7 is a number the tray ignores; for downloads, 0 is success and 1 a
// failure.
enum class Result { Update0, Update1, Update2, Update3, Update7, Download0, Download1 };
// What a click on the update button sets off: a new check, or a repeated appUpdateResult or
// appDownLoadResult signal.
enum class Click { Checks, AnnouncesUpdate, AnnouncesDownload };

// The results are delivered in order to a new tray; the fields after them are what must hold then.
struct StateCase {
    const char* name;
    std::vector<Result> results;
    const char* buttonText;
    bool badge;
    Click click;
};

// The tests look at the tray as soon as this returns, so its slots have to run within the emit and
// not be queued.
void deliver(FakeUpdates& updates, Result result)
{
    switch (result) {
    case Result::Update0: emit updates.appUpdateResult(0); break;
    case Result::Update1: emit updates.appUpdateResult(1); break;
    case Result::Update2: emit updates.appUpdateResult(2); break;
    case Result::Update3: emit updates.appUpdateResult(3); break;
    case Result::Update7: emit updates.appUpdateResult(7); break;
    case Result::Download0: emit updates.appDownLoadResult(0); break;
    case Result::Download1: emit updates.appDownLoadResult(1); break;
    }
}

TEST_F(TrayTest, UpdateButtonFollowsTheResultsAndRewiresItsClick)
{
    using R = Result;
    // The last result that counts decides, whatever came before. Update0, Download0, Update0 takes
    // the button from "Download updates" to "Update now" and back to "Download updates", while
    // Update7 and Download1 leave it as it was.
    const StateCase cases[] = {
        {"at start", {}, "Check for updates", false, Click::Checks},
        {"update found", {R::Update0}, "Download updates", true, Click::AnnouncesUpdate},
        {"update found automatically", {R::Update2}, "Download updates", true, Click::AnnouncesUpdate},
        {"package downloaded", {R::Update0, R::Download0}, "Update now", true, Click::AnnouncesDownload},
        {"found again after the download", {R::Update0, R::Download0, R::Update0}, "Download updates",
         true, Click::AnnouncesUpdate},
        {"none after one was found", {R::Update0, R::Update1}, "Check for updates", false, Click::Checks},
        {"none automatically after the download", {R::Update0, R::Download0, R::Update3},
         "Check for updates", false, Click::Checks},
        {"other results change nothing", {R::Update0, R::Update7, R::Download1}, "Download updates",
         true, Click::AnnouncesUpdate},
        {"failed download at start", {R::Download1}, "Check for updates", false, Click::Checks},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The client and the window outlive the tray of each case, so what the previous click did
        // to them has to be undone first.
        updates.checks = 0;
        window()->hide();
        makeTray();
        for (Result result : c.results)
            deliver(updates, result);
        EXPECT_EQ(updateButton->text(), QString::fromUtf8(c.buttonText));
        EXPECT_EQ(showsBadge(), c.badge);

        // The spies are created after the results were delivered, so they count only the signals
        // that the click causes.
        QSignalSpy shown(tray.get(), &TrayIconController::showWindows);
        QSignalSpy updateAnnounced(&updates, &ApplicationUpdateClient::appUpdateResult);
        QSignalSpy downloadAnnounced(&updates, &ApplicationUpdateClient::appDownLoadResult);
        updateButton->click();

        // Each click asks once for the windows to be shown. Of the three counts below exactly one
        // is 1, which also shows that the wiring of an earlier state is gone.
        EXPECT_EQ(shown.count(), 1);
        EXPECT_EQ(updates.checks, c.click == Click::Checks ? 1 : 0);
        EXPECT_EQ(updateAnnounced.count(), c.click == Click::AnnouncesUpdate ? 1 : 0);
        EXPECT_EQ(downloadAnnounced.count(), c.click == Click::AnnouncesDownload ? 1 : 0);
        if (c.click != Click::Checks) {
            const QSignalSpy& announced =
                c.click == Click::AnnouncesUpdate ? updateAnnounced : downloadAnnounced;
            EXPECT_EQ(announced.value(0).value(0).toInt(), 0);
            EXPECT_EQ(window()->visibility(), QWindow::Windowed);
            // The announcement reaches the tray again and leaves its state alone.
            EXPECT_EQ(updateButton->text(), QString::fromUtf8(c.buttonText));
        }
    }
}

TEST_F(TrayTest, LanguageSwitchKeepsTheButtonStateAndSetsTheSharedTexts)
{
    // The state number indexes both these results and the expected texts below, so the two lists
    // must keep the same order: nothing found, update found, package downloaded.
    const std::vector<Result> toState[] = {{}, {Result::Update0}, {Result::Update0, Result::Download0}};
    const char* const languages[] = {"Chinese", "Korean", "Japanese", "French", "English"};
    for (int state = 0; state < 3; ++state) {
        for (const char* lang : languages) {
            SCOPED_TRACE(QStringLiteral("state %1, %2").arg(state).arg(lang).toStdString());
            // The previous round left the shared texts in its own language, so they are put back
            // before the next tray is built.
            vorn::texts::applyTrayMenuTexts(startupLanguage);
            makeTray();
            for (Result result : toState[state])
                deliver(updates, result);

            tray->changeText(QString::fromLatin1(lang));

            const vorn::texts::TrayMenuTexts texts = trayMenuTextsFor(QString::fromLatin1(lang));
            const QString expected[] = {texts.checkUpdate, texts.downloadUpdate, texts.updateNow};
            EXPECT_EQ(updateButton->text(), expected[state]);
            EXPECT_EQ(quitButton->text(), texts.quitApp);
            // The switch must reach the shared texts as well as the two buttons.
            EXPECT_EQ(checkUpdateText, texts.checkUpdate);
            EXPECT_EQ(downloadUpdateText, texts.downloadUpdate);
            EXPECT_EQ(updateNowText, texts.updateNow);
            EXPECT_EQ(quitAppText, texts.quitApp);
        }
    }
}

TEST_F(TrayTest, NoUpdateAfterASwitchReadsTheCheckTextOfTheTraysLanguage)
{
    makeTray();
    deliver(updates, Result::Update0);
    // The language changes while the button offers the download, so the check text is not on
    // display at that moment. The next result brings it back, and it must then be Korean and not
    // the start-up text.
    tray->changeText(QStringLiteral("Korean"));
    deliver(updates, Result::Update1);
    EXPECT_EQ(updateButton->text(), QStringLiteral("업데이트 확인"));
}

TEST_F(TrayTest, BadgeFillsTheLowerRightQuarterOfThePlainIcon)
{
    makeTray();
    deliver(updates, Result::Update0);
    // At 32 by 32 the quarters meet between 15 and 16. One pixel is taken from each plain quarter,
    // 15,15 and 16,16 lie on either side of the corner, and 31,31 is the last pixel.
    EXPECT_EQ(iconPixel(4, 4), plainColor);
    EXPECT_EQ(iconPixel(24, 4), plainColor);
    EXPECT_EQ(iconPixel(4, 24), plainColor);
    EXPECT_EQ(iconPixel(16, 16), badgeColor);
    EXPECT_EQ(iconPixel(31, 31), badgeColor);
    EXPECT_EQ(iconPixel(15, 15), plainColor);

    // A finished download normally shows the badge too. With the file gone the icon is drawn
    // plain, so the image has to be read at each change and not kept from the first.
    QFile::remove(QStringLiteral("function/action.png"));
    deliver(updates, Result::Download0);
    EXPECT_EQ(iconPixel(24, 24), plainColor) << "a missing badge draws nothing";
}

TEST_F(TrayTest, LowBatteryBalloonSpeaksTheStartUpLanguageUntilASwitch)
{
    struct BalloonCase {
        const char* startup;
        const char* switchTo; // nullptr: no switch
        const char* title;
    };
    // A switch outweighs the start-up language, even towards a language that gets the English
    // title: Chinese then German reads "Low Battery", not the Chinese title.
    const BalloonCase cases[] = {
        {"Japanese", nullptr, "Vorn Zuno - バッテリー残量低下"},
        {"Chinese", nullptr, "Vorn Zuno - 电量不足"},
        {"Armenian", nullptr, "Vorn Zuno - Low Battery"},
        {"Japanese", "Korean", "Vorn Zuno - 배터리 부족"},
        {"Chinese", "German", "Vorn Zuno - Low Battery"},
    };
    for (const BalloonCase& c : cases) {
        SCOPED_TRACE(c.title);
        // Has to be set before the tray is built, since the cases without a switch have no other
        // source for their language.
        startupLanguage = QString::fromLatin1(c.startup);
        makeTray();
        if (c.switchTo)
            tray->changeText(QString::fromLatin1(c.switchTo));
        // Puts the badge on the icon first, so that its absence below shows that the balloon call
        // brought the plain icon back.
        deliver(updates, Result::Update0);
        vorn::test::LogCapture log;

        tray->onShowZunoBetteryLow();

        EXPECT_TRUE(log.contains(QString::fromUtf8(c.title))) << log.lines().join('\n').toStdString();
        EXPECT_FALSE(showsBadge());
        EXPECT_EQ(icon->toolTip(), QStringLiteral("Vorn"));
    }
}

TEST_F(TrayTest, WindowOperationsActOnTheRootWindowOnly)
{
    makeTray();
    tray->minimizeToTray();
    EXPECT_EQ(window()->windowState(), Qt::WindowMinimized);
    // These three reasons leave the window minimised; only Trigger, further down, brings it back.
    tray->iconActivated(QSystemTrayIcon::DoubleClick);
    tray->iconActivated(QSystemTrayIcon::Context);
    tray->iconActivated(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(window()->windowState(), Qt::WindowMinimized);
    tray->iconActivated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(window()->visibility(), QWindow::Windowed);
    tray->maximizeToTray();
    EXPECT_EQ(window()->windowState(), Qt::WindowMaximized);
    tray->normalToTray();
    EXPECT_EQ(window()->windowState(), Qt::WindowNoState);

    // An engine that has loaded nothing has no root window. There is no state to compare, so these
    // calls pass by returning without a crash.
    QQmlApplicationEngine empty;
    TrayIconController withoutWindow(&empty, &updates);
    withoutWindow.minimizeToTray();
    withoutWindow.maximizeToTray();
    withoutWindow.iconActivated(QSystemTrayIcon::Trigger);
}

TEST_F(TrayTest, MenuClosesAtTheFirstMovementOutsideIt)
{
    using vorn::core::timing::trayMenuLeaveIntervalMs;
    makeTray();
    // The menu measures 160 by 100 and is opened at 100,100, so it reaches to 259 across and 199
    // down. The first point lies within that, the second far from it.
    const QPoint inside(110, 110);
    const QPoint outside(700, 500);

    // The pointer is already outside when the menu opens, so its position alone must not close the
    // menu; it takes a movement.
    QCursor::setPos(outside);
    menu->popup(QPoint(100, 100));
    ASSERT_TRUE(menu->isVisible());
    vorn::test::processEventsFor(3 * trayMenuLeaveIntervalMs);
    EXPECT_TRUE(menu->isVisible()) << "a pointer that stays still keeps it open";

    QCursor::setPos(inside);
    vorn::test::processEventsFor(3 * trayMenuLeaveIntervalMs);
    EXPECT_TRUE(menu->isVisible()) << "moving inside keeps it open";

    QCursor::setPos(outside);
    EXPECT_TRUE(vorn::test::waitUntil([&] { return !menu->isVisible(); }));
}

TEST_F(TrayTest, QuitEmitsCloseAppBeforeTheApplicationQuits)
{
    makeTray();
    QStringList order;
    QObject::connect(tray.get(), &TrayIconController::closeApp, [&] { order << "closeApp"; });
    // The application object outlives this test and the lambda writes to a local list, so the
    // connection is kept to be cut before the list goes.
    const QMetaObject::Connection quitting = QObject::connect(
        qApp, &QCoreApplication::aboutToQuit, [&] { order << "aboutToQuit"; });
    // Queued, so that the click happens inside exec(). A direct click would come before the event
    // loop runs, when a request to quit has no effect.
    QMetaObject::invokeMethod(quitButton, &QPushButton::click, Qt::QueuedConnection);

    EXPECT_EQ(QCoreApplication::exec(), 0);

    QObject::disconnect(quitting);
    EXPECT_EQ(order, (QStringList{"closeApp", "aboutToQuit"}));
}

} // namespace
