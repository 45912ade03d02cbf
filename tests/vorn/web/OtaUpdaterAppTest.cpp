// The application update hand-off: the package's name in "path.txt", the
// service stopped and deleted, the update tool started on its own, the quit;
// and nothing of it when the package or the tool is missing.
#include "UpdaterFixture.h"

#include "web/updates/KeptUpdateNames.h"

#include "scm/FakeServiceManager.h"
#include "scm/ServiceErrors.h"
#include "support/EventWaits.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "support/StubProgram.h"

#include <QFile>

namespace vorn::test {

namespace {

using namespace vorn::scm;

// The fixture builds an installation in which the application update can succeed: a fake service
// manager with a running service, a package with its kept name, and stubs for the archiver and the
// update tool. handOver starts the update and waits for either of its ends, the quit or the
// failure. The tests then compare the events, the files, the service and the runs the stubs
// recorded. One follows the good path, one removes the service beforehand, and the last spoils one
// precondition at a time.
const QString service = QStringLiteral("VornService");

class OtaUpdaterApp : public UpdaterFixture {
protected:
    OtaUpdaterApp()
    {
        setManager(&scm);
        ServiceConfig config;
        config.serviceName = service;
        config.binaryPathName = QStringLiteral("VornService/VornService");
        scm.createService(config);
        scm.setServiceRunning(service, SERVICE_ACCEPT_STOP);
        install.writeFile("Vorn_v1.62.7z", "7z archive");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::App, "Vorn_v1.62.7z");
    }
    // The destructor's body runs before the members are destroyed, so the manager is withdrawn
    // while scm still exists.
    ~OtaUpdaterApp() override { setManager(nullptr); }

    // Hands over and waits until the updater has gone as far as it goes.
    QStringList handOver()
    {
        updater->appUpdateThread();
        // Waiting for both ends lets a wrong outcome show up at once in the compared events
        // instead of as a timeout.
        EXPECT_TRUE(waitUntil([&] { return events.contains("quitApplication") || events.contains("appUpdateFailed()"); }));
        return takeEvents();
    }

    bool serviceExists() { return scm.openService(service, Access::All) == NO_ERROR; }

    FakeServiceManager scm;
    StubProgram sevenZip{install.filePath("7z/7z")};
    StubProgram updateTool{install.filePath("appUpdate3/VornAppUpdateTool")};
};

TEST_F(OtaUpdaterApp, HandsThePackageToTheUpdateToolAndQuits)
{
    LogCapture log;
    EXPECT_EQ(handOver(), QStringList({"appUpdatingBegin()", "quitApplication"}));
    EXPECT_EQ(install.readFile("path.txt"), "Vorn_v1.62.7z");
    EXPECT_FALSE(serviceExists());
    // An assertion that stops the test is needed here, since first() on an empty list is
    // undefined.
    ASSERT_EQ(scm.deliveredControls(service).size(), 1);
    EXPECT_EQ(scm.deliveredControls(service).first().control, SERVICE_CONTROL_STOP);
    EXPECT_TRUE(log.inOrder({"deleteService begin.", "deleteService finished"}));
    // The archive was tested before anything went.
    ASSERT_EQ(sevenZip.runs().size(), 1);
    // The command "t" makes 7z test the archive's integrity without unpacking anything.
    EXPECT_EQ(sevenZip.runs().first().arguments, QStringList({"t", install.filePath("Vorn_v1.62.7z")}));
    // Started on its own: its record may still be under way.
    ASSERT_TRUE(waitUntil([&] { return updateTool.runs().size() == 1 && !updateTool.runs().first().workingDirectory.isEmpty(); }));
    EXPECT_EQ(updateTool.runs().first().arguments, QStringList());
    // path.txt and the package it names lie in this folder, and the name is written there without
    // a path.
    EXPECT_EQ(updateTool.runs().first().workingDirectory, install.path());
}

TEST_F(OtaUpdaterApp, AMissingServiceIsLoggedAndTheToolStillStarts)
{
    scm.setServiceRunning(service, SERVICE_ACCEPT_STOP);
    // Windows only marks a running service for deletion until it stops, so the stop is sent before
    // the delete.
    scm.controlService(service, SERVICE_CONTROL_STOP, nullptr);
    scm.deleteService(service);
    LogCapture log;
    EXPECT_EQ(handOver(), QStringList({"appUpdatingBegin()", "quitApplication"}));
    EXPECT_TRUE(log.contains(QStringLiteral("OpenService failed ( %1 )").arg(ERROR_SERVICE_DOES_NOT_EXIST)))
        << log.lines().join('\n').toStdString();
    EXPECT_TRUE(waitUntil([&] { return updateTool.runs().size() == 1; }));
}

TEST_F(OtaUpdaterApp, NothingGoesWithoutAUsablePackageAndTool)
{
    // Each case breaks one thing in an otherwise good installation, so a failure can be put down
    // to that thing alone.
    struct Case {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"no package name", [] { vorn::web::setPackageFileName(vorn::web::UpdateKind::App, ""); }},
        {"package missing", [&] { QFile::remove(install.filePath("Vorn_v1.62.7z")); }},
        {"package outside the folder", [] { vorn::web::setPackageFileName(vorn::web::UpdateKind::App, "../Vorn_v1.62.7z"); }},
        {"not an archive", [&] { StubProgram(install.filePath("7z/7z"), {StubBehaviour{{}, "ERROR: Can not open", 2}}); }},
        {"update tool missing", [&] { QFile::remove(updateTool.path()); }},
    };
    for (const Case& c : cases) {
        // Everything is made good again before the next spoiling. The package removed in the
        // second case is back for the third, and the archiver that fails with exit code 2 in the
        // fourth is replaced for the fifth.
        install.writeFile("Vorn_v1.62.7z", "7z archive");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::App, "Vorn_v1.62.7z");
        StubProgram(install.filePath("7z/7z"));
        StubProgram(install.filePath("appUpdate3/VornAppUpdateTool"));
        c.spoil();
        EXPECT_EQ(handOver(), QStringList({"appUpdatingBegin()", "appUpdateFailed()"})) << c.what;
        // The service still being there and path.txt being absent show that the checks come before
        // the first change to the installation. A failed update therefore leaves the application
        // with its service.
        EXPECT_TRUE(serviceExists()) << c.what;
        EXPECT_FALSE(QFile::exists(install.filePath("path.txt"))) << c.what;
    }
    EXPECT_TRUE(updateTool.runs().isEmpty());
}

} // namespace

} // namespace vorn::test
