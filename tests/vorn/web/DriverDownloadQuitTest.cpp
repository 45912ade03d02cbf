// Quitting the program while a driver package comes in aborts the transfer
// (its own program: the quit stays for the rest of the process).

#include "WebClientFixture.h"

#include "support/EventWaits.h"
#include "support/LogCapture.h"
#include "web/ScriptedReply.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace {

using DriverDownloadQuit = vorn::test::WebClientFixture;

TEST_F(DriverDownloadQuit, QuittingAbortsADriverDownload)
{
    const QString path = QStringLiteral("/app/upgrade/driver/nonDriverDownload");
    QDir().mkpath(installation->filePath("function/Driver"));
    vorn::websim::ScriptedReply stalled = vorn::websim::ScriptedReply::raw(QByteArray(1000, 'x'));
    stalled.stallAfterHeaders = true;
    sim->script("POST", path, stalled);
    vorn::test::LogCapture log;

    client->driverUpdatePackagesDownLoadThread("Pkg", "1.0");
    QTimer quitOnceSent;
    QObject::connect(&quitOnceSent, &QTimer::timeout, [&] {
        if (!received(path).isEmpty())
            QCoreApplication::quit();
    });
    quitOnceSent.start(5);
    QCoreApplication::exec();

    ASSERT_TRUE(waitFor("driverPkgDownloadFailed Pkg"));
    EXPECT_TRUE(log.hasLine("Driver download: abort download"));
    EXPECT_TRUE(log.contains("Operation canceled")) << log.lines().join('\n').toStdString();
}

} // namespace
