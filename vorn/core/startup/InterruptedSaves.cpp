#include "core/startup/InterruptedSaves.h"

#include "savefile/FolderHandle.h"
#include "savefile/TreeReplacement.h"
#include "savefile/UnfinishedSaveSweep.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn::core {

namespace {

const char runningProgram[] = "/proc/self/exe";
const QByteArray deletedMark = QByteArrayLiteral(" (deleted)");

// The running program's path. Once another file took its name (an exchange,
// a rollback, this start's or another's), the system marks it as deleted.
QString runningProgramPath()
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(runningProgram, target, sizeof target);
    QByteArray path(target, length > 0 ? length : 0);
    if (path.endsWith(deletedMark) && !QFileInfo::exists(QFile::decodeName(path)))
        path.chop(deletedMark.size());
    return QFile::decodeName(path);
}

// The program at that path, when it is not the running one: an exchange or
// a rollback put another file there, which the installation now holds.
void startInstalledProgram(const QString& program, char* argv[])
{
    const QByteArray path = QFile::encodeName(program);
    struct stat running {};
    struct stat installed {};
    if (::stat(runningProgram, &running) != 0 || ::stat(path.constData(), &installed) != 0
        || (running.st_dev == installed.st_dev && running.st_ino == installed.st_ino))
        return;
    qWarning().noquote() << "The installation holds another program than the one started; starting" << program;
    ::execv(path.constData(), argv);
    qWarning() << "The installed program could not be started:" << vorn::files::errorText(errno);
}

} // namespace

void endInterruptedUpdate(char* argv[])
{
    const QString folder = QFileInfo(runningProgramPath()).absolutePath();
    vorn::files::Recovery recovery = vorn::files::recoverTreeReplacement(folder);
    if (recovery == vorn::files::Recovery::UnderWay) {
        qWarning() << "An application update is under way; waiting for it to end.";
        recovery = vorn::files::recoverTreeReplacementWhenFree(folder);
    }
    switch (recovery) {
    case vorn::files::Recovery::RolledBack:
        qWarning() << "An application update that was cut off was rolled back.";
        break;
    case vorn::files::Recovery::Completed:
        qWarning() << "An application update that was cut off was completed.";
        break;
    case vorn::files::Recovery::Unfinished:
        qWarning() << "An application update that was cut off could not be ended; the next start ends what is left.";
        break;
    case vorn::files::Recovery::UnderWay:
    case vorn::files::Recovery::NothingLeft:
        break;
    }
    // Whatever ended the update, this start or another: the installation's program is the one to run.
    startInstalledProgram(runningProgramPath(), argv);
}

void removeInterruptedSaves()
{
    vorn::files::removeUnfinishedSaves(QStringLiteral("."));
}

} // namespace vorn::core
