// A position request of the location report, from a replayed NMEA file:
// the privacy page learns of the position and the web service receives it;
// without a fix or a source nothing is reported.
#include "core/account/Location.h"
#include "core/base/VornTiming.h"

#include "support/EventWaits.h"
#include "LocationFakes.h"
#include "support/LogCapture.h"
#include "NmeaFixture.h"
#include "support/TempInstallation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using vorn::test::waitUntil;

// The order of the members matters: web refers to server, location to host and web, and the spy to
// location, so each is built after what it uses and destroyed before it.
class LocationPositionTest : public ::testing::Test {
protected:
    void useNmeaFile(const QString& name)
    {
        // The location object already exists at this point, so the variable has to be set before
        // getlocation, not before construction.
        qputenv("VORN_POSITION_NMEA_FILE", installation.filePath(name).toLocal8Bit());
    }
    void TearDown() override { qunsetenv("VORN_POSITION_NMEA_FILE"); }

    vorn::test::TempInstallation installation;
    vorn::test::LoopbackHttpServer server;
    vorn::test::FakeHostFacts host;
    vorn::test::FakeWebService web{server};
    Location location{&host, &web};
    QSignalSpy positionObtained{&location, &Location::sendQmlLocation};
};

TEST_F(LocationPositionTest, PositionGoesToThePageAndIntoTheReport)
{
    vorn::test::writeNmeaFix(installation.filePath("fix.nmea"), 31.23456, 121.4);
    useNmeaFile("fix.nmea");

    location.getlocation();

    // The fix arrives through the event loop, so the test waits for the request, the last step;
    // the page's signal must have been emitted by then.
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
    ASSERT_EQ(positionObtained.count(), 1);
    EXPECT_TRUE(positionObtained.first().first().toBool());
    const QJsonObject body = QJsonDocument::fromJson(server.requests().first().body).object();
    // Three decimals, rounded and padded: 31.23456 becomes 31.235 and 121.4 becomes 121.400.
    EXPECT_EQ(body.value("latitudeAndLongitude").toString(),
              QStringLiteral("Latitude: 31.235 , Longitude: 121.400"));
}

TEST_F(LocationPositionTest, NoFixEndsInTheErrorWithNothingReported)
{
    vorn::test::writeNmeaWithoutFix(installation.filePath("nofix.nmea"));
    useNmeaFile("nofix.nmea");
    vorn::test::LogCapture log;

    location.getlocation();

    // The checks for nothing reported mean something only once the request has ended, which this
    // log line marks.
    ASSERT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("Get location failed!")); }));
    EXPECT_EQ(positionObtained.count(), 0);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(LocationPositionTest, NoSourceIsOnlyLogged)
{
    // No such file is written; the message is expected as soon as getlocation returns, with no
    // waiting.
    useNmeaFile("missing.nmea");
    vorn::test::LogCapture log;
    location.getlocation();
    EXPECT_TRUE(log.contains(QStringLiteral("Qt Positioning module not found")));
    EXPECT_EQ(positionObtained.count(), 0);
}

} // namespace
