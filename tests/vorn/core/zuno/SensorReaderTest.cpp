/*
 * Runs a SensorReader on the test back end: a test sets a reading with report(), the reader picks
 * it up at its next poll and emits dataReadOrientation with a number from 0 to 5. The signal is
 * awaited through the event loop, since the polls come on a timer.
 */
#include "core/zuno/SensorReader.h"

#include "TestOrientationBackend.h"
#include "core/base/VornTiming.h"
#include "timing/Timing.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using vorn::test::TestOrientationBackend;

namespace {

class SensorReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the back end has to be the default before the reader makes its
        // sensor, and latest() finds it only afterwards.
        TestOrientationBackend::makeDefault();
        reader = std::make_unique<SensorReader>();
        backend = TestOrientationBackend::latest();
        ASSERT_NE(backend, nullptr);
    }

    // The orientation of the next poll; -1 when none comes in time.
    int nextReport(int timeoutMs = 5000)
    {
        // The spy sees nothing emitted before this point.
        QSignalSpy spy(reader.get(), &SensorReader::dataReadOrientation);
        return spy.wait(timeoutMs) ? spy.first().first().toInt() : -1;
    }

    std::unique_ptr<SensorReader> reader;
    TestOrientationBackend* backend = nullptr;
};

} // namespace

TEST_F(SensorReaderTest, ReportsEachPolledReadingInTheSystemsOrientations)
{
    reader->start();
    EXPECT_TRUE(backend->isActive());
    const QList<QPair<QOrientationReading::Orientation, int>> cases{
        {QOrientationReading::TopUp, 0},   {QOrientationReading::RightUp, 1},
        {QOrientationReading::TopDown, 2}, {QOrientationReading::LeftUp, 3},
        {QOrientationReading::FaceUp, 4},  {QOrientationReading::FaceDown, 5},
    };
    for (const auto& [reading, expected] : cases) {
        backend->report(reading);
        EXPECT_EQ(nextReport(), expected) << int(reading);
    }
}

TEST_F(SensorReaderTest, AnUnknownOrientationIsNotReported)
{
    reader->start();
    QSignalSpy spy(reader.get(), &SensorReader::dataReadOrientation);
    backend->report(QOrientationReading::Undefined);
    backend->report(QOrientationReading::TopUp);
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.first().first().toInt(), 0);
}

TEST_F(SensorReaderTest, StopsPollingUntilStartedAgain)
{
    reader->start();
    // A second start changes nothing: the single stop below still ends the polling.
    reader->start();
    backend->report(QOrientationReading::TopDown);
    ASSERT_EQ(nextReport(), 2);

    reader->stop();
    EXPECT_FALSE(backend->isActive());
    // Long enough for several polls in the test's scaled time, so silence means that the timer
    // stands still.
    const int fivePolls = 5 * vorn::timing::scaled(vorn::core::timing::sensorPollIntervalMs);
    EXPECT_EQ(nextReport(fivePolls), -1) << "no poll while stopped";
    reader->stop();

    reader->start();
    // No new report is needed: the back end still holds TopDown, which the restarted poll reads as
    // 2.
    EXPECT_EQ(nextReport(), 2);
}
