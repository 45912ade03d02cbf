// The position source that the installation's setting picks, and the
// reverse geocoding that Qt 6.4 on Debian cannot offer.
#include "geo/PositionSource.h"
#include "geo/ReverseGeocoding.h"

#include "NmeaFixture.h"
#include "support/TempInstallation.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGeoPositionInfo>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// A fix ends the wait as soon as it comes, so this limit can be generous. The test without a fix
// has to sit out its whole time, hence the short one.
constexpr int fixTimeoutMs = 10000;
constexpr int noFixTimeoutMs = 300;

class PositionSourceTest : public ::testing::Test {
protected:
    // Must come before createPositionSource(), for which the variable names the file.
    void useNmeaFile(const QString& path) { qputenv("VORN_POSITION_NMEA_FILE", path.toLocal8Bit()); }
    // The environment belongs to the whole process, so a leftover name would reach later tests.
    void TearDown() override { qunsetenv("VORN_POSITION_NMEA_FILE"); }

    // The one answer to a request: a position, or the error.
    struct Answer {
        std::optional<QGeoCoordinate> position;
        std::optional<QGeoPositionInfoSource::Error> error;
    };
    // Connects both signals before asking, so an answer given at once isn't missed, then runs the
    // event loop until one of them has arrived.
    static Answer requestOne(QGeoPositionInfoSource& source, int timeoutMs)
    {
        Answer answer;
        QObject::connect(&source, &QGeoPositionInfoSource::positionUpdated,
                         [&](const QGeoPositionInfo& info) { answer.position = info.coordinate(); });
        QObject::connect(&source, &QGeoPositionInfoSource::errorOccurred,
                         [&](QGeoPositionInfoSource::Error error) { answer.error = error; });
        source.requestUpdate(timeoutMs);
        // Ten seconds beyond the source's own time-out: a source that gives neither signal ends in
        // an empty answer instead of hanging the test.
        QDeadlineTimer limit(timeoutMs + 10000);
        while (!answer.position && !answer.error && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return answer;
    }

    vorn::test::TempInstallation installation;
};

TEST_F(PositionSourceTest, ReplaysTheNmeaFileTheInstallationNames)
{
    // The latitude is 31 degrees and 14.0736 minutes, and the longitude 121 degrees and 24
    // minutes. Both fit the file's four decimals, so rounding doesn't use up the tolerance below.
    vorn::test::writeNmeaFix(installation.filePath("fix.nmea"), 31.23456, 121.4);
    useNmeaFile(installation.filePath("fix.nmea"));
    const std::unique_ptr<QGeoPositionInfoSource> source(vorn::geo::createPositionSource());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->sourceName(), QStringLiteral("nmea"));

    const Answer answer = requestOne(*source, fixTimeoutMs);
    ASSERT_TRUE(answer.position.has_value());
    EXPECT_NEAR(answer.position->latitude(), 31.23456, 1e-6);
    EXPECT_NEAR(answer.position->longitude(), 121.4, 1e-6);
}

TEST_F(PositionSourceTest, FileWithoutAFixEndsInATimeOut)
{
    vorn::test::writeNmeaWithoutFix(installation.filePath("nofix.nmea"));
    useNmeaFile(installation.filePath("nofix.nmea"));
    const std::unique_ptr<QGeoPositionInfoSource> source(vorn::geo::createPositionSource());
    ASSERT_NE(source, nullptr);

    const Answer answer = requestOne(*source, noFixTimeoutMs);
    EXPECT_FALSE(answer.position.has_value());
    // An empty error would fail here too, so the source must really report the time-out.
    EXPECT_EQ(answer.error, QGeoPositionInfoSource::UpdateTimeoutError);
}

TEST_F(PositionSourceTest, MissingFileGivesNoSource)
{
    useNmeaFile(installation.filePath("missing.nmea"));
    // The failure shows at creation as a null pointer, so callers have to check before using the
    // source.
    EXPECT_EQ(vorn::geo::createPositionSource(), nullptr);
}

TEST(ReverseGeocoding, PlatformProviderNeverAnswers)
{
    const std::unique_ptr<vorn::geo::GeocodingProvider> provider =
        vorn::geo::createGeocodingProvider(QStringLiteral("osm"));
    bool answered = false;
    provider->reverseGeocode(31.2, 121.4, [&](const vorn::geo::GeocodeAnswer&) { answered = true; });
    // Gives an answer that was queued, rather than made directly, the chance to arrive.
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}

TEST(ReverseGeocoding, InstalledFactoryGetsTheProviderName)
{
    QString asked;
    // The factory keeps a reference to the local text, so it must be taken out again before the
    // test ends.
    vorn::geo::setGeocodingProviderFactory([&](const QString& name) {
        asked = name;
        return std::unique_ptr<vorn::geo::GeocodingProvider>();
    });
    // The factory's null result is handed on as it is, with no fallback to the platform's
    // provider.
    EXPECT_EQ(vorn::geo::createGeocodingProvider(QStringLiteral("osm")), nullptr);
    vorn::geo::setGeocodingProviderFactory({});
    EXPECT_EQ(asked, QStringLiteral("osm"));
    // The empty factory has brought the default back, so the same name yields a provider again.
    EXPECT_NE(vorn::geo::createGeocodingProvider(QStringLiteral("osm")), nullptr);
}

} // namespace
