#include "WebServiceFixture.h"

namespace vorn::test {

namespace {

// Has to list what SetUp sets, or a value would leak into later tests.
const char* const settingVariables[] = {"VORN_WEBSERVICEHOST", "VORN_WEBSERVICEPORT", "VORN_WEBSERVICESCHEME",
                                        "VORN_SERVICEACCOUNTNAME", "VORN_SERVICEACCOUNTPASSWORD"};

} // namespace

void WebServiceFixture::SetUp()
{
    sim = std::make_unique<vorn::websim::WebSim>(QStringLiteral(VORN_WEBSIM_SAMPLE_FIXTURE));
    // A failed start ends SetUp here, before a variable is set.
    ASSERT_TRUE(sim->start()) << sim->errorString().toStdString();
    qputenv("VORN_WEBSERVICEHOST", sim->host().toLatin1());
    qputenv("VORN_WEBSERVICEPORT", QByteArray::number(sim->port()));
    qputenv("VORN_WEBSERVICESCHEME", "http");
    qputenv("VORN_SERVICEACCOUNTNAME", sim->serviceAccountName().toUtf8());
    qputenv("VORN_SERVICEACCOUNTPASSWORD", sim->serviceAccountPassword().toUtf8());
}

void WebServiceFixture::TearDown()
{
    sim.reset();
    for (const char* variable : settingVariables)
        qunsetenv(variable);
}

} // namespace vorn::test
