// The location report as the web service receives it on loopback: body,
// header and token, the serial number taken from the BIOS query, the reply
// handling, the address lookup, the counter and the settings page.
#include "core/account/Location.h"
#include "core/account/LocationReport.h"
#include "geo/ReverseGeocoding.h"
#include "programs/RecordingProcessLauncher.h"

#include "LocationFakes.h"
#include "support/LogCapture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using vorn::test::FakeHostFacts;
using vorn::test::FakeWebService;
using vorn::test::LogCapture;
using vorn::test::LoopbackHttpServer;

// The tests look at the server and the log right after sendlocation, without waiting, because that
// call returns only when the reply has been handled.
class LocationReportTest : public ::testing::Test {
protected:
    QJsonObject receivedBody() const
    {
        // With no request received, value(0) gives an empty one and so an empty object; the
        // comparison then fails cleanly, where first() would need a non-empty list.
        return QJsonDocument::fromJson(server.requests().value(0).body).object();
    }

    LoopbackHttpServer server;
    FakeHostFacts host;
    FakeWebService web{server};
    Location location{&host, &web};
};

TEST_F(LocationReportTest, ReportCarriesThePositionToThreeDecimalsAndTheTokenInItsHeader)
{
    LogCapture log;
    location.sendlocation(31.23456, 121.4);

    ASSERT_EQ(server.requests().size(), 1);
    const vorn::test::ReceivedRequest request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/app/info/host/update");
    // Header names are looked up in lower case because the server stores them that way.
    EXPECT_EQ(request.headers.value("content-type"), "application/json;charset=UTF-8");
    EXPECT_EQ(request.headers.value("authorization"), "dummy-token-7f3a");
    EXPECT_TRUE(request.body.contains("\n    \"")) << "indented JSON";
    // The comparison ignores the order of the keys but allows no missing or extra one. Country,
    // city and location are sent as empty strings, not left out.
    const QJsonObject expected{
        {"productModel", "P6203"},
        {"country", ""},
        {"city", ""},
        {"latitudeAndLongitude", "Latitude: 31.235 , Longitude: 121.400"},
        {"location", ""},
        {"snCode", "VRN123456"},
        {"memorySize", "16GB"},
    };
    EXPECT_EQ(receivedBody(), expected);
    EXPECT_TRUE(log.contains(QStringLiteral("Location update success!")));
    EXPECT_FALSE(log.contains(web.token)) << "the token goes only into the header";
}

TEST_F(LocationReportTest, EmptyTokenSendsNoAuthorizationHeader)
{
    // The token is asked for at sending time, so clearing it after the Location was built still
    // counts. An empty token drops the header altogether instead of sending it blank.
    web.token.clear();
    location.sendlocation(1, 2);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(server.requests().first().headers.contains("authorization"));
}

TEST_F(LocationReportTest, NoSerialNumberOutputMeansNoRequest)
{
    // No output at all and output of nothing but blank lines are treated alike: logged, and no
    // report sent.
    for (const QByteArray& output : {QByteArray(), QByteArray(" \r\n \n")}) {
        host.serialOutput = output;
        LogCapture log;
        location.sendlocation(31.23456, 121.4);
        EXPECT_TRUE(log.contains(QStringLiteral("No serial number found new.")));
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(LocationReportTest, DefaultSerialNumberIsReportedAsItIs)
{
    // The placeholder value is logged as invalid, yet the report still goes out with it, unlike
    // the case of no serial number.
    host.serialOutput = "Default string\r\n";
    LogCapture log;
    location.sendlocation(0, 0);
    EXPECT_EQ(receivedBody().value("snCode").toString(), QStringLiteral("Default string"));
    EXPECT_TRUE(log.contains(QStringLiteral("No valid serial number retrieved new.")));
}

TEST(LocationSerialNumber, FirstLineThatIsNotTheHeading)
{
    // Blank lines and lines with the heading are skipped, and the first line left is the result,
    // with inner runs of whitespace reduced to one space: "VRN  12\t34" gives "VRN 12 34". The
    // heading is matched with its exact case, so "serialnumber" counts as a value, but extra text
    // after it does not matter: "SerialNumberX" is skipped and VRN3 is taken. A heading alone
    // gives an empty string.
    const struct {
        const char* text;
        const char* serial;
    } cases[] = {
        {"SerialNumber\r\nVRN123456", "VRN123456"},
        {"VRN  12\t34", "VRN 12 34"},
        {"SerialNumber", ""},
        {"SerialNumber\r\n\r\nVRN9", "VRN9"},
        {"VRN1\nSerialNumber\nVRN2", "VRN1"},
        {"SerialNumberX\nVRN3", "VRN3"},
        {"serialnumber\nVRN4", "serialnumber"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vorn::core::serialNumberFromQueryText(QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.serial));
    }
}

TEST_F(LocationReportTest, ReplyIsJudgedByItsCode)
{
    // The server answers with HTTP status 200 in each case, so the outcome depends on the body
    // alone: it must parse, be an object, contain "code", and have 200 there. An empty body logs
    // two lines, the rejected connection and then the parse error.
    const struct {
        const char* reply;
        std::vector<const char*> lines;
    } cases[] = {
        {"", {"Server connection rejected!!", "Json Error!"}},
        {"not json", {"Json Error!"}},
        {"[1, 2]", {"json is not Object!"}},
        {R"({"msg": "ok"})", {"Not contains code!"}},
        {R"({"code": 200})", {"Location update success!"}},
        {R"({"code": 401, "msg": "token expired"})", {"Update error!, error code: 401", "Error message:", "token expired"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        server.setReply(c.reply);
        // One Location serves all the cases, while the capture is new for each, so lines from an
        // earlier reply cannot match.
        LogCapture log;
        location.sendlocation(10, 20);
        for (const char* line : c.lines)
            EXPECT_TRUE(log.contains(QString::fromLatin1(line))) << log.lines().join('\n').toStdString();
    }
}

TEST_F(LocationReportTest, WithoutAWebServiceNothingIsSent)
{
    // The web service is left out of the constructor call; sendlocation has to cope with having
    // none.
    Location unconnected(&host);
    unconnected.sendlocation(1, 2);
    EXPECT_TRUE(server.requests().isEmpty());
}

// Answers a lookup on the next turn of the event loop, unless it is gone by then.
class PromptGeocoder final : public vorn::geo::GeocodingProvider {
public:
    void reverseGeocode(double latitude, double longitude,
                        std::function<void(const vorn::geo::GeocodeAnswer&)> answer) override
    {
        // The numbers are formatted without trailing zeros, so 31.5 and 121.25 give "31.5,
        // 121.25", the text the test looks for in the log.
        const QString address = QStringLiteral("%1, %2").arg(latitude).arg(longitude);
        // The callback and the address are captured by value because both parameters and locals
        // are gone when the timer fires. Destroying the geocoder destroys m_context, which cancels
        // the pending answer.
        QTimer::singleShot(0, &m_context, [answer, address] { answer({{}, {address}}); });
    }

private:
    QObject m_context;
};

TEST_F(LocationReportTest, AddressThatArrivesDuringTheReportIsLoggedOnly)
{
    // The factory applies beyond this object, so it is set just for the one call and then replaced
    // by an empty one.
    vorn::geo::setGeocodingProviderFactory(
        [](const QString&) { return std::make_unique<PromptGeocoder>(); });
    LogCapture log;
    location.sendlocation(31.5, 121.25);
    vorn::geo::setGeocodingProviderFactory({});

    EXPECT_TRUE(log.contains(QStringLiteral("Analyzing Longitude and Latitude as National Positions")));
    EXPECT_TRUE(log.contains(QStringLiteral("31.5, 121.25")));
    // The address comes while sendlocation is waiting for the server, too late for the body, so
    // the country stays empty.
    EXPECT_EQ(receivedBody().value("country").toString(), QString());
}

TEST_F(LocationReportTest, CounterAndLocationSettingsPage)
{
    // The counter starts at 0 and each call of the setter adds one.
    EXPECT_EQ(location.getAllowQmlPostLocation(), 0);
    for (int i = 0; i < 10; ++i)
        location.setAllowQmlPostLocation();
    EXPECT_EQ(location.getAllowQmlPostLocation(), 10);

    vorn::programs::RecordingProcessLauncher launcher;
    vorn::programs::setLauncher(&launcher);
    location.openWindowsLoca();
    // Taken out before the ASSERT below, which could leave the test early with the launcher still
    // pointing to a destroyed local.
    vorn::programs::setLauncher(nullptr);
    ASSERT_EQ(launcher.calls().size(), 1);
    EXPECT_TRUE(launcher.calls().first().detached);
    EXPECT_EQ(launcher.calls().first().request.program, QStringLiteral("control.exe"));
    EXPECT_EQ(launcher.calls().first().request.arguments,
              (QStringList{"/name", "Microsoft.LocationAndOtherSensors"}));
}

} // namespace
