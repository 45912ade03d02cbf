/*
 * With two screens and no primary display to be found, orientation readings still arrive but turn
 * nothing. The test switches rotation on, reports the Zuno, checks that the sensor backend is
 * active and then feeds it two orientations.
 */
#include "ZunoFixture.h"

#include "TestOrientationBackend.h"
#include "core/zuno/ScreenRotation.h"
#include "core/base/VornTiming.h"

#include <QGuiApplication>
#include <QSignalSpy>

using vorn::test::TestOrientationBackend;
using vorn::test::ZunoFixture;

namespace {

class ZunoTwoScreensTest : public ZunoFixture {};

} // namespace

TEST_F(ZunoTwoScreensTest, ReadingsComeButNoDisplayIsTurned)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    EXPECT_EQ(vorn::core::findPrimaryDisplayName(), QString());

    TestOrientationBackend* backend = TestOrientationBackend::latest();
    ASSERT_NE(backend, nullptr);
    zuno->setScreenRotationState(true);
    reportAccessory("zuno");
    ASSERT_TRUE(backend->isActive());

    QSignalSpy readings(zuno->findChild<SensorReader*>(), &SensorReader::dataReadOrientation);
    for (auto orientation : {QOrientationReading::TopUp, QOrientationReading::LeftUp}) {
        backend->report(orientation);
        ASSERT_TRUE(readings.wait(5000));
        // Two poll intervals give a late turn time to show up before the final check.
        pass(2 * vorn::core::timing::sensorPollIntervalMs);
    }
    EXPECT_TRUE(displays.changes().isEmpty());
}
