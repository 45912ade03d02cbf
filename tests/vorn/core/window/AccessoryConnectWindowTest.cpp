// The accessory pop-up window offscreen: when a notice shows and where, how
// long it stays, the restart flag file, its texts per accessory and
// language, and the restore button.
#include "core/window/AccessoryConnectWindow.h"
#include "core/window/AccessoryTypeSource.h"
#include "core/window/RootWindow.h"
#include "core/base/VornTiming.h"
#include "texts/SharedTexts.h"

#include "support/EventWaits.h"
#include "support/LogCapture.h"
#include "RootWindowFixture.h"
#include "support/TempInstallation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QQmlApplicationEngine>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

using vorn::core::timing::accessoryCheckIntervalMs;
using vorn::test::processEventsFor;
using vorn::test::waitUntil;

class FakeAccessory final : public vorn::core::AccessoryTypeSource {
public:
    QString accessoryType() override { return type; }
    QString type;
};

// The suffix of the path picks the image format. The assertion leaves only this helper: a failed
// save fails the test, but SetUp() goes on.
void writePicture(const QString& path, int side)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(path)) << path.toStdString();
}

// Finds a pop-up by object name and returns the first match, or null. A window left over from an
// earlier round could be found as well, so tests reset it before they make the next.
QWidget* topLevel(const char* objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(objectName))
            return widget;
    }
    return nullptr;
}

// The English start texts end in 10 and 12 spaces, which the texts set by a language switch lack;
// comparisons include them.
const QString englishDockText = QStringLiteral("Vorn Dock is connected") + QString(10, u' ');
const QString englishGraphicsText = QStringLiteral("Vorn Graphics is connected") + QString(12, u' ');
const QString flagFile = QStringLiteral("restartGpuFlag.ini");

// Members are destroyed in reverse order, so the window goes before the accessory and the engine
// it was given pointers to, and the temporary installation goes last. Keep that order when adding
// members.
class AccessoryWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writePicture(QStringLiteral("icon.png"), 32);
        writePicture(QStringLiteral("vorndock.webp"), 150);
        writePicture(QStringLiteral("VornGraphics.webp"), 150);
        writePicture(QStringLiteral("close.png"), 24);
        // These texts are globals that outlive a test, and making a window can change the graphics
        // one, so each test starts from the English texts again.
        dockConnectedText = englishDockText;
        graphicsConnectedText = englishGraphicsText;
        vorn::test::loadRootWindow(engine);
    }

    // Called by the tests and not by SetUp(), because the flag file and the accessory type must be
    // in place first where a test looks at what the constructor does with them.
    void makeWindow()
    {
        window = std::make_unique<AccessoryConnectWindow>(&engine, &accessory);
        dockPopup = topLevel("notificationDockWidget");
        graphicsPopup = topLevel("notificationGpuWidget");
        ASSERT_NE(dockPopup, nullptr);
        ASSERT_NE(graphicsPopup, nullptr);
    }

    QString dockText() const { return dockPopup->findChild<QLabel*>("textLabel_Dock_2")->text(); }
    QString graphicsText() const { return graphicsPopup->findChild<QLabel*>("textLabel_Gpu_2")->text(); }

    bool shows(QWidget* popup) const
    {
        return waitUntil([popup] { return popup->isVisible(); });
    }

    QWindow* rootWindow() { return vorn::core::rootWindow(&engine); }

    vorn::test::TempInstallation installation;
    QQmlApplicationEngine engine;
    FakeAccessory accessory;
    std::unique_ptr<AccessoryConnectWindow> window;
    QWidget* dockPopup = nullptr;
    QWidget* graphicsPopup = nullptr;
};

TEST_F(AccessoryWindowTest, DockNoticeShowsAfterTheCheckInTheLowerRightCornerAndCloses)
{
    makeWindow();
    accessory.type = QStringLiteral("dock");
    window->accessoryBehavior(1);
    EXPECT_FALSE(dockPopup->isVisible()) << "not before the check";

    ASSERT_TRUE(shows(dockPopup));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The notice is 477 by 121 pixels and keeps 10 pixels to the right edge and 60 to the bottom:
    // on a screen of 1920 by 1080 its corner would be at 1433, 899.
    EXPECT_EQ(dockPopup->pos(), QPoint(screen.width() - 477 - 10, screen.height() - 121 - 60));
    EXPECT_EQ(dockPopup->size(), QSize(477, 121));
    EXPECT_TRUE(dockPopup->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(dockPopup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(graphicsPopup->isVisible());
    EXPECT_EQ(dockText(), englishDockText);
    // The picture file measures 150 by 150, so 75 shows that it was halved. The label is found by
    // its position among the pop-up's labels, so adding one ahead of it breaks this line.
    const QPixmap picture = dockPopup->findChildren<QLabel*>().at(1)->pixmap();
    EXPECT_EQ(picture.size(), QSize(75, 75));

    EXPECT_TRUE(waitUntil([&] { return !dockPopup->isVisible(); }));
}

TEST_F(AccessoryWindowTest, CloseButtonClosesItsNoticeEarly)
{
    makeWindow();
    accessory.type = QStringLiteral("graphics");
    window->accessoryBehavior(2);
    ASSERT_TRUE(shows(graphicsPopup));
    // click() runs the button's slots before it returns, so the notice must be gone without any
    // wait.
    graphicsPopup->findChild<QPushButton*>("closeButtonGpu")->click();
    EXPECT_FALSE(graphicsPopup->isVisible());
}

TEST_F(AccessoryWindowTest, RestartFlagSuppressesTheFirstNoticeOnly)
{
    // Both spellings, true and 1, count as a set flag.
    const QByteArray contents[] = {"[General]\nrestartGpuFlag=true\n", "[General]\nrestartGpuFlag=1\n"};
    for (const QByteArray& content : contents) {
        SCOPED_TRACE(content.toStdString());
        installation.writeFile(flagFile, content);
        accessory.type = QStringLiteral("dock");
        vorn::test::LogCapture log;
        makeWindow(); // started with the dock attached

        // The file's removal shows that the flag has been acted on; two more intervals then leave
        // room for a notice that must not come.
        ASSERT_TRUE(waitUntil([] { return !QFile::exists(flagFile); }));
        processEventsFor(2 * accessoryCheckIntervalMs);
        EXPECT_FALSE(dockPopup->isVisible());
        EXPECT_TRUE(log.contains(QStringLiteral("RestartGpuFlag File deleted successfully.")));

        window->accessoryBehavior(1);
        EXPECT_TRUE(shows(dockPopup));
        window.reset();
    }
}

TEST_F(AccessoryWindowTest, FlagThatCannotBeDeletedKeepsSuppressing)
{
    // A folder of that name cannot be removed as a file, even by root.
    ASSERT_TRUE(QDir().mkpath(flagFile + QStringLiteral("/kept")));
    accessory.type = QStringLiteral("graphicscirra");
    vorn::test::LogCapture log;
    makeWindow();

    ASSERT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("Failed to delete RestartGpuFlag file.")); }));
    // Clears the first message, so that the second wait can only end on a new attempt to delete.
    log.clear();
    window->accessoryBehavior(5);
    ASSERT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("Failed to delete RestartGpuFlag file.")); }));
    EXPECT_FALSE(graphicsPopup->isVisible());
}

TEST_F(AccessoryWindowTest, RemovalOrOtherAccessoryBeforeTheCheckCancelsTheNotice)
{
    // The type stays "dock" throughout, so the later call alone must cancel the notice, whichever
    // of the three codes it brings.
    for (int cancelling : {0, 4, 3}) {
        SCOPED_TRACE(cancelling);
        makeWindow();
        accessory.type = QStringLiteral("dock");
        window->accessoryBehavior(1);
        window->accessoryBehavior(cancelling);
        processEventsFor(3 * accessoryCheckIntervalMs);
        EXPECT_FALSE(dockPopup->isVisible());
        window.reset();
    }
}

// Code 1 asks for the dock notice while the type still says "zuno", so the check keeps repeating.
// The change of type is enough to bring the notice up, with no second call.
TEST_F(AccessoryWindowTest, CheckWaitsUntilTheAccessoryTypeIsKnown)
{
    makeWindow();
    accessory.type = QStringLiteral("zuno");
    window->accessoryBehavior(1);
    processEventsFor(3 * accessoryCheckIntervalMs);
    EXPECT_FALSE(dockPopup->isVisible());

    accessory.type = QStringLiteral("dock");
    EXPECT_TRUE(shows(dockPopup));
}

// At construction the type picks the text: "graphicscirra" names Cirra, "disconnected" names Ardo.
// Afterwards the code decides, though the type stays the same: 2 gives Ardo, 5 gives Cirra, and 1,
// the dock, leaves the text as it was.
TEST_F(AccessoryWindowTest, GraphicsTextNamesTheGenerationReported)
{
    accessory.type = QStringLiteral("graphicscirra");
    makeWindow();
    const QString cirra = QStringLiteral("Vorn Graphics Cirra is connected") + QString(12, u' ');
    const QString ardo = QStringLiteral("Vorn Graphics Ardo is connected") + QString(12, u' ');
    EXPECT_EQ(graphicsText(), cirra);
    EXPECT_EQ(graphicsConnectedText, cirra);

    window->accessoryBehavior(2);
    EXPECT_EQ(graphicsText(), ardo);
    window->accessoryBehavior(5);
    EXPECT_EQ(graphicsText(), cirra);
    window->accessoryBehavior(1);
    EXPECT_EQ(graphicsText(), cirra);

    window.reset();
    graphicsConnectedText = englishGraphicsText;
    accessory.type = QStringLiteral("disconnected");
    makeWindow();
    EXPECT_EQ(graphicsText(), ardo);
}

TEST_F(AccessoryWindowTest, LanguageSwitchSetsBothTexts)
{
    struct TextCase {
        const char* lang;
        const char* type;
        const char* dock;
        const char* graphics;
    };
    // A language without texts of its own, such as Armenian here, gets the English ones, and the
    // types other than "graphicscirra" name Ardo, even the empty one.
    const TextCase cases[] = {
        {"Korean", "graphics", "Vorn Dock 연결됨", "Vorn Graphics Ardo 연결됨"},
        {"Korean", "", "Vorn Dock 연결됨", "Vorn Graphics Ardo 연결됨"},
        {"Chinese", "graphicscirra", "Vorn Dock 已接入", "Vorn Graphics Cirra 已接入"},
        {"Japanese", "dock", "Vorn Dock が接続されました", "Vorn Graphics Ardo が接続されました"},
        {"English", "graphicscirra", "Vorn Dock is connected", "Vorn Graphics Cirra is connected"},
        {"Armenian", "zuno", "Vorn Dock is connected", "Vorn Graphics Ardo is connected"},
    };
    makeWindow();
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.dock);
        accessory.type = QString::fromLatin1(c.type);
        window->changeExpanderText(QString::fromLatin1(c.lang));
        EXPECT_EQ(dockText(), QString::fromUtf8(c.dock));
        EXPECT_EQ(graphicsText(), QString::fromUtf8(c.graphics));
    }
}

TEST_F(AccessoryWindowTest, RestoreButtonShowsTheRootWindowOnTheAccessorysPage)
{
    struct RestoreCase {
        const char* type;
        int dockSignals;
        int graphicsSignals;
    };
    // The type at the time of the click picks the signal, not the pop-up that was clicked: the
    // dock notice's button leads to the graphics page once the type says "graphics", and to
    // neither page for "zuno".
    const RestoreCase cases[] = {
        {"dock", 1, 0}, {"graphics", 0, 1}, {"graphicscirra", 0, 1}, {"zuno", 0, 0}};
    makeWindow();
    accessory.type = QStringLiteral("dock");
    window->accessoryBehavior(1);
    ASSERT_TRUE(shows(dockPopup));
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.type);
        accessory.type = QString::fromLatin1(c.type);
        // Hidden in each round, so that the Windowed state afterwards proves that this click
        // showed it.
        rootWindow()->hide();
        QSignalSpy toDock(window.get(), &AccessoryConnectWindow::toDockAccesssory);
        QSignalSpy toGraphics(window.get(), &AccessoryConnectWindow::toGpuAccessory);

        dockPopup->findChild<QPushButton*>("restoreButtonDock")->click();

        EXPECT_EQ(rootWindow()->visibility(), QWindow::Windowed);
        EXPECT_EQ(toDock.count(), c.dockSignals);
        EXPECT_EQ(toGraphics.count(), c.graphicsSignals);
    }
    EXPECT_TRUE(dockPopup->isVisible()) << "the notice stays until its time is up";
}

} // namespace
