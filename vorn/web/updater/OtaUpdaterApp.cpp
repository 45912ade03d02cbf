// The application update hand-off: the package's name in "path.txt", the
// service deleted so that its files are free, the update tool started on its
// own and the program ended; the tool puts the package in place and starts
// the program again.
#include "web/updater/OtaUpdater.h"

#include "web/frame/RequestFrame.h"
#include "web/updates/KeptUpdateNames.h"
#include "web/updater/UpdatePackageChecks.h"
#include "web/frame/WebTiming.h"

#include "programs/ProcessLauncher.h"
#include "programs/ProgramNames.h"
#include "servicedeletion/ServiceDeletion.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString updaterProgram = QStringLiteral("./appUpdate3/VornAppUpdateTool.exe");

bool updaterPresent()
{
    const QFileInfo updater(vorn::programs::platformName(updaterProgram));
    if (updater.isFile() && updater.isExecutable())
        return true;
    qWarning().noquote() << "The update tool" << updater.filePath() << "is missing.";
    return false;
}

// The bare name, as UTF-8 without byte-order mark or line end.
void writePackageName(const QString& packageName)
{
    QFile file(QStringLiteral("path.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << "path.txt could not be written:" << file.errorString();
        return;
    }
    file.write(packageName.toUtf8());
}

} // namespace

void OtaUpdater::appUpdateThread()
{
    emit appUpdatingBegin();
    vorn::web::runOnPool(this, [this] { startAppUpdater(); }, [] {});
}

void OtaUpdater::startAppUpdater()
{
    const QString package = vorn::web::packageFileName(vorn::web::UpdateKind::App);
    // The service goes and the program ends only when the tool can put a
    // package in place: otherwise both would be gone for nothing.
    if (!vorn::web::isReadableArchive(QDir::currentPath(), package) || !updaterPresent()) {
        qWarning() << "Application update not handed over.";
        emit appUpdateFailed();
        return;
    }
    vorn::timing::sleep(vorn::web::timing::appHandOffFirstWaitMs);
    // A quit meanwhile ends the program as the user asked, with the service
    // kept and nothing started on the way out.
    if (refusedAtQuit("The update tool"))
        return;
    writePackageName(package);
    deleteService();
    vorn::timing::sleep(vorn::web::timing::appHandOffUpdaterWaitMs);
    // On its own: it outlives this program, which must not wait for it.
    if (!vorn::programs::launcher().startDetached({updaterProgram, {}, {}, {}}))
        qWarning() << "The update tool could not be started.";
    m_peers->quitApplication();
}

bool OtaUpdater::deleteService()
{
    return ::deleteService();
}
