// VornUninstall against the stand-in service manager: it removes the
// service, retries while the service's process runs (at most 60 times),
// reports the count, deletes the service's four files from the system
// folder whatever happened, and ends with 1.
#include "UninstallRun.h"

#include "ScmdFixture.h"

#include "scm/ServiceErrors.h"
#include "scm/ServiceManager.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vorn::uninstall::test {
namespace {

// The order matters: the test for missing files compares the n-th warning with the n-th name here.
const QStringList serviceFiles = {QStringLiteral("VornServiceLog.txt"), QStringLiteral("powermodeconfig.xml"),
                                  QStringLiteral("ecTypeCAction_config.ini"), QStringLiteral("graphicsRGB_config.ini")};

class UninstallProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(scm.startScmd());
        ASSERT_TRUE(QDir().mkpath(systemDirectory()));
    }
    // The system folder is a sibling of the fixture's service folder. The path is cleaned, so that
    // a/services/../system becomes a/system, because the same string is handed to the program and
    // then looked for in its log.
    QString systemDirectory() const { return QDir::cleanPath(scm.serviceDirectory() + QStringLiteral("/../system")); }
    void writeServiceFiles() const
    {
        // Empty files are enough, since only their existence is tested. A failed ASSERT leaves
        // just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        for (const QString& name : serviceFiles) {
            QFile file(systemDirectory() + QLatin1Char('/') + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    bool anyServiceFileLeft() const
    {
        for (const QString& name : serviceFiles) {
            if (QFile::exists(systemDirectory() + QLatin1Char('/') + name))
                return true;
        }
        return false;
    }
    // The test's process view: the service's process runs, or no longer.
    void setServiceRunning(bool running)
    {
        // The view is laid out like /proc: a folder named by a process number, holding an exe link
        // to the program. Removing the folder makes the process disappear from the view, whatever
        // the service manager says.
        const QString entry = processView.filePath(QStringLiteral("300"));
        if (!running) {
            QDir(entry).removeRecursively();
            return;
        }
        QDir().mkpath(entry);
        // Only the link's target names the program; nothing needs to lie there.
        QFile::link(QStringLiteral("/opt/vorn/VornService"), entry + QStringLiteral("/exe"));
    }
    // The counts start at 0, so upTo(3) is 0, 1, 2 and upTo(60) ends with 59.
    QList<int> upTo(int n) const
    {
        QList<int> counts;
        for (int i = 0; i < n; ++i)
            counts.append(i);
        return counts;
    }

    vorn::test::ScmdFixture scm;
    QTemporaryDir processView;
};

TEST_F(UninstallProgram, WithoutServiceOrProcessDeletesTheFilesAndEndsWithOne)
{
    ASSERT_NO_FATAL_FAILURE(writeServiceFiles());
    UninstallRun run(systemDirectory(), processView.path());
    ASSERT_NO_FATAL_FAILURE(run.start(0.1));
    EXPECT_EQ(run.finish(), 1);

    const QStringList messages = run.messages();
    // value() gives an empty string when the log has no messages, so the check fails instead of
    // reading past the end.
    EXPECT_EQ(messages.value(0), QStringLiteral("app uninstall tool is running!"));
    EXPECT_TRUE(messages.contains(QStringLiteral("deleteService begin.")));
    // 1060 is the Windows error code for a service that does not exist, expected since this test
    // creates none.
    EXPECT_TRUE(messages.contains(QStringLiteral("OpenService failed ( 1060 )"))) << run.log().toStdString();
    EXPECT_TRUE(run.retries().isEmpty());
    EXPECT_TRUE(messages.contains(QStringLiteral("Vorn service is not running after delete for  0  times.")));
    EXPECT_FALSE(anyServiceFileLeft());
    EXPECT_FALSE(run.log().contains(QStringLiteral("Failed to delete file:")));
}

TEST_F(UninstallProgram, MissingFilesAreWarnedOneByOne)
{
    UninstallRun run(systemDirectory(), processView.path());
    ASSERT_NO_FATAL_FAILURE(run.start(0.1));
    EXPECT_EQ(run.finish(), 1);
    QStringList warned;
    for (const QString& message : run.messages()) {
        if (message.startsWith(QStringLiteral("Failed to delete file:")))
            warned.append(message);
    }
    // An ASSERT, because the loop below indexes the list up to 3.
    ASSERT_EQ(warned.size(), 4) << run.log().toStdString();
    for (int i = 0; i < 4; ++i) {
        // The reason that follows "Error: " is left open and only the file's path is fixed.
        EXPECT_TRUE(warned.at(i).startsWith(QStringLiteral("Failed to delete file: \"%1/%2\"  Error: ")
                                                .arg(systemDirectory(), serviceFiles.at(i))))
            << warned.at(i).toStdString();
    }
}

TEST_F(UninstallProgram, AServiceProcessThatNeverEndsIsRetriedSixtyTimes)
{
    ASSERT_NO_FATAL_FAILURE(writeServiceFiles());
    // Only the process view has an entry and no service is registered, so the retries depend on
    // the process alone.
    setServiceRunning(true);
    UninstallRun run(systemDirectory(), processView.path());
    ASSERT_NO_FATAL_FAILURE(run.start(0.01));
    EXPECT_EQ(run.finish(), 1);
    // The retry lines count from 0 to 59, which makes sixty, and the closing message reports that
    // total as 60. The files are gone although the process still appears to run.
    EXPECT_EQ(run.retries(), upTo(60));
    EXPECT_TRUE(run.messages().contains(QStringLiteral("delete vorn service failed in  0  times.")));
    EXPECT_TRUE(run.messages().contains(QStringLiteral("Vorn service is running after delete for  60  times.")));
    EXPECT_FALSE(anyServiceFileLeft());
}

TEST_F(UninstallProgram, AServiceThatStopsLateIsRetriedUntilItsProcessEnds)
{
    ASSERT_EQ(scm.createTestService(QStringLiteral("VornService")).exitCode, 0);
    ASSERT_EQ(scm.sc({QStringLiteral("start"), QStringLiteral("VornService")}).exitCode, 0);
    setServiceRunning(true);
    UninstallRun run(systemDirectory(), processView.path());
    ASSERT_NO_FATAL_FAILURE(run.start(0.1));
    // Waiting for the line of retry 1 makes sure that retries 0 and 1 have both happened before
    // the process vanishes. That is why at least two counts can be demanded below.
    ASSERT_TRUE(run.waitForLog(QStringLiteral("[Message:delete vorn service failed in  1  times.]"))) << run.log().toStdString();
    setServiceRunning(false);
    EXPECT_EQ(run.finish(), 1);

    const QStringList messages = run.messages();
    EXPECT_EQ(messages.count(QStringLiteral("deleteService finished")), 1) << "only the first removal finds the service";
    const QList<int> retries = run.retries();
    ASSERT_GE(retries.size(), 2);
    EXPECT_EQ(retries, upTo(retries.size()));
    // How many retries fit in before the process ends depends on timing, so the total is taken
    // from the log itself: counts 0, 1, 2 must be followed by a message with 3.
    EXPECT_TRUE(messages.contains(QStringLiteral("Vorn service is not running after delete for  %1  times.")
                                      .arg(retries.size())))
        << run.log().toStdString();
    // Asks the service manager directly, so that the result does not rest on the program's own
    // log.
    EXPECT_EQ(vorn::scm::manager().openService(QStringLiteral("VornService"), vorn::scm::Access::Query),
              vorn::scm::ERROR_SERVICE_DOES_NOT_EXIST);
}

} // namespace
} // namespace vorn::uninstall::test
