// VornUninstall: removes the service when the product is uninstalled: stops
// and deletes it, makes sure (within a bound) that its process has ended and
// deletes its files from the system folder. It has no window and no
// application object, and always ends with 1.
#include "UninstallTiming.h"

#include "logfile/LogMessageHandler.h"
#include "processes/ProcessChecks.h"
#include "scm/ScmEndpoint.h"
#include "servicedeletion/ServiceDeletion.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace {

const QString serviceProgram = QStringLiteral("VornService.exe");

// The service's files in the system folder, in the order they are deleted.
const QStringList serviceFiles = {QStringLiteral("VornServiceLog.txt"), QStringLiteral("powermodeconfig.xml"),
                                  QStringLiteral("ecTypeCAction_config.ini"), QStringLiteral("graphicsRGB_config.ini")};

bool deleteSystemFile(const QString& name)
{
    const QString path = vorn::scm::systemDirectory() + QLatin1Char('/') + name;
    QFile file(path);
    if (file.remove())
        return true;
    qWarning() << "Failed to delete file:" << path << " Error:" << file.errorString();
    return false;
}

} // namespace

int main()
{
    using namespace vorn::uninstall::timing;
    installLogMessageHandler(QStringLiteral("VornUninstallLog.txt"));
    qDebug() << "app uninstall tool is running!";
    qDebug() << QDir::currentPath();

    deleteService();
    vorn::timing::sleep(afterFirstDeleteMs);
    int n = 0;
    while (isProcessRunning(serviceProgram) && n < maxRetries) {
        const bool deleted = deleteService();
        qDebug() << (deleted ? "delete vorn service success in " : "delete vorn service failed in ") << n << " times.";
        ++n;
        vorn::timing::sleep(retryPauseMs);
    }
    const bool running = isProcessRunning(serviceProgram);
    qDebug() << (running ? "Vorn service is running after delete for " : "Vorn service is not running after delete for ")
             << n << " times.";

    for (const QString& name : serviceFiles)
        deleteSystemFile(name);
    return 1;
}
