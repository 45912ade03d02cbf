/*
 * Checks how sensor values and accelerations become display orientations, and how rotateScreen()
 * turns a named display. The fixture puts a simulation in place of the display modes and reads
 * back the changes it recorded, so no real screen turns. The PrimaryDisplay tests look at the
 * application's own screen instead, and so need a running QGuiApplication.
 */
#include "core/zuno/ScreenRotation.h"

#include "display/SimulatedDisplayModes.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using namespace vorn::core;
using vorn::display::DisplayMode;
using vorn::display::SimulatedDisplayModes;

namespace {

class ScreenRotationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global points into this fixture, so TearDown() has to take it back before modes is
        // destroyed.
        vorn::display::setDisplayModes(&modes);
        modes.setMode(display, {1920, 1080, 0});
    }
    void TearDown() override { vorn::display::setDisplayModes(nullptr); }

    QList<DisplayMode> appliedModes() const
    {
        // A change is recorded even when applying it failed, so this lists attempts, not
        // successes.
        QList<DisplayMode> applied;
        for (const auto& change : modes.changes()) {
            EXPECT_EQ(change.displayName, display);
            applied.append(change.mode);
        }
        return applied;
    }

    SimulatedDisplayModes modes;
    const QString display = QStringLiteral("DISPLAY1");
};

} // namespace

TEST(ScreenOrientation, SensorAndAccelerationGiveTheDisplayOrientation)
{
    // Values 0 to 3 go one step on and wrap, so 3 gives 0; anything else gives 0.
    const QList<QPair<int, int>> sensor{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 0}, {5, 0}, {-1, 0}, {9, 0}};
    for (const auto& [reported, display] : sensor) {
        EXPECT_EQ(displayOrientationForSensor(reported), display) << reported;
    }

    struct Case {
        double x, y, z;
        int orientation;
    };
    // The last case is a tie between two axes and falls back to 0.
    for (const Case& c : {Case{0, 1, 0, 1}, Case{1, 0, 0, 2}, Case{0, 0, 1, 0}, Case{0, -1, 0, 3},
                          Case{-1, 0, 0, 0}, Case{1, 1, 0, 0}})
        EXPECT_EQ(displayOrientationForAcceleration(c.x, c.y, c.z), c.orientation) << c.x << c.y << c.z;
}

TEST_F(ScreenRotationTest, TurningBetweenLandscapeAndPortraitSwapsTheSize)
{
    // From 0 to 1 the size swaps, from 1 to 3 it stays portrait, and from 3 to 2 it swaps back.
    rotateScreen(display, 1);
    rotateScreen(display, 3);
    rotateScreen(display, 2);
    EXPECT_EQ(appliedModes(), (QList<DisplayMode>{{1080, 1920, 1}, {1080, 1920, 3}, {1920, 1080, 2}}));
}

TEST_F(ScreenRotationTest, AnEqualOrientationNoDisplayOrAFailureChangesNothing)
{
    rotateScreen(display, 0);
    rotateScreen(QString(), 1);
    rotateScreen(QStringLiteral("NO-SUCH-DISPLAY"), 1);
    EXPECT_TRUE(modes.changes().isEmpty());

    modes.setApplyResult(-2);
    rotateScreen(display, 1);
    ASSERT_EQ(modes.changes().size(), 1);
    EXPECT_EQ(modes.changes().first().result, -2);
    EXPECT_EQ(modes.currentMode(display), (DisplayMode{1920, 1080, 0}));
}

TEST(PrimaryDisplay, TheOneScreenIsTheDisplayToTurn)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    EXPECT_EQ(findPrimaryDisplayName(), QStringLiteral("DISPLAY1"));
}

TEST(PrimaryDisplay, AScreenStartsInItsQtSize)
{
    SimulatedDisplayModes modes;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // QScreen::size() is in device-independent pixels, hence the factor.
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    EXPECT_EQ(modes.currentMode(screen->name()), (DisplayMode{pixels.width(), pixels.height(), 0}));
}
