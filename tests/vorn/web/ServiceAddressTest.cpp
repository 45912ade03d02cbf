// The service's address from the installation's settings: https unless the
// installation says http, and the port 8083 unless it names another.

#include "web/frame/WebServiceAddress.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(ServiceAddressTest, SchemeHostAndPortFromTheSettings)
{
    // The last case shows the fallback: "ftp" is not accepted, so the address uses https and a
    // line naming webServiceScheme is logged. An unset scheme gives https as well, but without
    // that line.
    const struct {
        const char* scheme;  // nullptr: not set
        const char* port;
        QString url;
        bool warned;
    } cases[]{
        {nullptr, nullptr, QStringLiteral("https://service.example:8083/login"), false},
        {"http", "9000", QStringLiteral("http://service.example:9000/login"), false},
        {"https", nullptr, QStringLiteral("https://service.example:8083/login"), false},
        {"ftp", nullptr, QStringLiteral("https://service.example:8083/login"), true},
    };
    qputenv("VORN_WEBSERVICEHOST", "service.example");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        // The environment outlives each pass, so a null must unset the variable. Otherwise the
        // third case would still see port 9000 from the second, where it expects 8083.
        c.scheme ? qputenv("VORN_WEBSERVICESCHEME", c.scheme) : qunsetenv("VORN_WEBSERVICESCHEME");
        c.port ? qputenv("VORN_WEBSERVICEPORT", c.port) : qunsetenv("VORN_WEBSERVICEPORT");
        vorn::test::LogCapture log;
        EXPECT_EQ(vorn::web::serviceUrl(QStringLiteral("/login")).toString(), c.url);
        EXPECT_EQ(log.contains(QStringLiteral("webServiceScheme")), c.warned);
    }
}

} // namespace
