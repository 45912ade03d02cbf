// A position that arrives while the program quits (its own program: the quit
// stays): its report is not sent, as the wait for the service's answer would
// hold up the steps at quit for as long as the service takes.
#include "core/account/Location.h"

#include "LocationFakes.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(LocationAtQuit, AReportAskedForDuringTheQuitIsNotSent)
{
    vorn::test::LoopbackHttpServer server;
    vorn::test::FakeHostFacts host;
    vorn::test::FakeWebService web{server};
    Location location{&host, &web};
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     [&location] { location.sendlocation(31.5, 121.25); });
    QTimer::singleShot(0, &QCoreApplication::quit);
    QCoreApplication::exec();

    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
