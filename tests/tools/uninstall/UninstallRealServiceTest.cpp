// VornUninstall against the real VornService running under scmd on ecsimd:
// the service is stopped and deleted, its process ends, and its files in the
// system folder are gone.
#include "UninstallRun.h"

#include "ServiceHostFixture.h"

#include "scm/ServiceErrors.h"
#include "scm/ServiceManager.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vorn::uninstall::test {
namespace {

class UninstallRealService : public vorn::service::test::ServiceHostTest {};

TEST_F(UninstallRealService, StopsAndDeletesTheRunningServiceAndItsFiles)
{
    ASSERT_NO_FATAL_FAILURE(startRunningService());
    const qint64 pid = scm.status(serviceName).processId;
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(scm.waitFor([&] { return QFile::exists(systemDirectory() + QStringLiteral("/VornServiceLog.txt")); }));
    // The view holds this service's process only, as the real one: other
    // services of the same name on the machine do not count.
    QTemporaryDir view;
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/%1").arg(pid), view.filePath(QString::number(pid))));

    UninstallRun run(systemDirectory(), view.path());
    ASSERT_NO_FATAL_FAILURE(run.start(0.1));
    EXPECT_EQ(run.finish(), 1);

    EXPECT_TRUE(run.messages().contains(QStringLiteral("deleteService finished"))) << run.log().toStdString();
    EXPECT_TRUE(run.log().contains(QStringLiteral("[Message:Vorn service is not running after delete for ")));
    EXPECT_TRUE(scm.waitForNoProcess(serviceName));
    EXPECT_EQ(vorn::scm::manager().openService(serviceName, vorn::scm::Access::Query),
              vorn::scm::ERROR_SERVICE_DOES_NOT_EXIST);
    EXPECT_FALSE(QFile::exists(systemDirectory() + QStringLiteral("/VornServiceLog.txt")));
}

} // namespace
} // namespace vorn::uninstall::test
