// VornService's program: the empty log file in the folder it was started in,
// the program's folder as the working folder, the self-check through sc, the
// start-up wait, then the kit with the service.
#include "GraphicsAccessoryManager.h"
#include "ServiceSelfCheck.h"
#include "ServiceTiming.h"
#include "ServiceVersion.h"
#include "VornService.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace {

// Its name as one quoted argument of sc.
const char* const selfCheckName = "\"VornService\"";

void waitProcessingEvents(int specifiedMs)
{
    QEventLoop loop;
    QTimer::singleShot(vorn::timing::scaled(specifiedMs), &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Kept empty: the uninstaller deletes it from the folder the manager starts services in.
    QFile logFile(QStringLiteral("VornServiceLog.txt"));
    if (!logFile.open(QIODevice::ReadWrite | QIODevice::Append))
        qWarning() << "Failed to open log file.";

    // One application for these steps and for the kit, which reuses it.
    QCoreApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    for (int line = 0; line < 5; ++line)
        qDebug().noquote() << QString(56, QLatin1Char('-'));

    const QString name = QString::fromLatin1(selfCheckName);
    qDebug().noquote() << "Service" << name
                       << (vornDeviceInfos::isServiceRunning(name) ? "is running." : "is not running.");
    waitProcessingEvents(vornDeviceInfos::timing::serviceStartWaitMs);

    qDebug().noquote() << QStringLiteral("Vorn Service is running as ") + QLatin1String(vornDeviceInfos::serviceVersion)
            + QLatin1Char('!');
    qDebug().noquote() << "sourcePath: " + QCoreApplication::applicationDirPath();

    vornDeviceInfos::VornService service(argc, argv);
    service.setPowerEventReceiver([] { return vornAccessoryManager::GraphicsAccessoryManager::instance(); });
    return service.exec();
}
