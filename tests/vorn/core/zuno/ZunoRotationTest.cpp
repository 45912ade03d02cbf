/*
 * Follows a reading from the test sensor through the settings object to the simulated display.
 * Rotation runs while the setting is on and a Zuno is attached; the object then polls the sensor
 * and turns the display when the orientation differs. Tests hold the device in a position and
 * compare the recorded display modes, or call the object's slots directly.
 */
#include "ZunoFixture.h"

#include "TestOrientationBackend.h"
#include "core/base/VornTiming.h"

using vorn::display::DisplayMode;
using vorn::test::TestOrientationBackend;
using vorn::test::ZunoFixture;

namespace {

const QString screenName = QStringLiteral("DISPLAY1"); // the one screen of the test's display

class ZunoRotationTest : public ZunoFixture {
protected:
    void SetUp() override
    {
        ZunoFixture::SetUp();
        displays.setMode(screenName, {1920, 1080, 0});
        // This is the back end of the object that the base SetUp() made; after another restart()
        // the pointer would be stale.
        backend = TestOrientationBackend::latest();
        ASSERT_NE(backend, nullptr);
    }

    // Holds the device in an orientation until the display has taken as many
    // modes as expected, then for two more polls, so that nothing more follows unseen.
    QList<DisplayMode> hold(QOrientationReading::Orientation orientation, int changes)
    {
        backend->report(orientation);
        vorn::test::waitUntil([&] { return displays.changes().size() >= changes; });
        pass(2 * vorn::core::timing::sensorPollIntervalMs);
        // The list holds the changes since the start of the test, not just those of this call.
        QList<DisplayMode> modes;
        for (const auto& change : displays.changes())
            modes.append(change.mode);
        return modes;
    }

    void attachWithRotation()
    {
        // With the setting already on, the attach is what starts the sensor.
        zuno->setScreenRotationState(true);
        reportAccessory("zuno");
        ASSERT_TRUE(backend->isActive());
    }

    TestOrientationBackend* backend = nullptr;
};

} // namespace

TEST_F(ZunoRotationTest, TheDisplayFollowsTheSensorAndFaceUpTurnsItBack)
{
    attachWithRotation();
    // TopUp is polled as 0 and becomes orientation 1, so 1920 x 1080 turns to 1080 x 1920. Holding
    // it longer adds no change. LeftUp is 3 and wraps to 0, TopDown is 2 and gives 3, and FaceUp
    // is 4 and gives 0.
    EXPECT_EQ(hold(QOrientationReading::TopUp, 1), (QList<DisplayMode>{{1080, 1920, 1}}));
    EXPECT_EQ(hold(QOrientationReading::TopUp, 1), (QList<DisplayMode>{{1080, 1920, 1}}));
    EXPECT_EQ(hold(QOrientationReading::LeftUp, 2), (QList<DisplayMode>{{1080, 1920, 1}, {1920, 1080, 0}}));
    EXPECT_EQ(hold(QOrientationReading::TopDown, 3).last(), (DisplayMode{1080, 1920, 3}));
    EXPECT_EQ(hold(QOrientationReading::FaceUp, 4).last(), (DisplayMode{1920, 1080, 0}));
}

TEST_F(ZunoRotationTest, TheSensorRunsOnlyWithTheSettingOnAndAZunoAttached)
{
    zuno->setScreenRotationState(true);
    EXPECT_FALSE(backend->isActive()) << "no Zuno attached";
    reportAccessory("zuno");
    EXPECT_TRUE(backend->isActive());
    // Another accessory in its place counts as no Zuno.
    reportAccessory("dock");
    EXPECT_FALSE(backend->isActive());
    reportAccessory("zuno");
    // Stops the sensor even though the setting is on and a Zuno is attached.
    zuno->updateScreenRotation(true);
    EXPECT_FALSE(backend->isActive());
    zuno->setScreenRotationState(false);
    reportAccessory("zuno");
    EXPECT_FALSE(backend->isActive());
    // The Zuno is still attached, so switching the setting on is enough to start the sensor.
    zuno->setScreenRotationState(true);
    EXPECT_TRUE(backend->isActive());
    reportAccessory("disconnected");
    EXPECT_FALSE(backend->isActive());
}

TEST_F(ZunoRotationTest, AnOrientationTheDisplayAlreadyHasChangesNothing)
{
    // TopUp asks for orientation 1, which the display already has.
    displays.setMode(screenName, {1080, 1920, 1});
    attachWithRotation();
    EXPECT_EQ(hold(QOrientationReading::TopUp, 0), QList<DisplayMode>());

    // Stops the polling, so that the direct calls below are the sole source of orientations.
    zuno->updateScreenRotation(true);
    displays.setApplyResult(-1);
    // Sensor value 1 asks for orientation 2. The first call tries it and fails; the second finds
    // the same orientation and does not try.
    zuno->onSensorOrientation(1);
    zuno->onSensorOrientation(1);
    EXPECT_EQ(displays.changes().size(), 1) << "a failed turn is not tried again for the same orientation";
    displays.setApplyResult(0);
    // Acceleration along z alone gives orientation 0, a new one, so the display is turned from its
    // unchanged portrait mode back to landscape.
    zuno->onGsensorDataUpdated(0, 0, 1);
    EXPECT_EQ(displays.currentMode(screenName), (DisplayMode{1920, 1080, 0}));
}
