#include "core/startup/InterruptedSaves.h"

#include "savefile/FolderHandle.h"
#include "savefile/TreeReplacement.h"
#include "savefile/UnfinishedSaveSweep.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn::core {

namespace {

const char runningProgram[] = "/proc/self/exe";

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

bool endInterruptedUpdate(char* argv[])
{
    // Read before the recovery, which may move the running program's file away.
    const QString program = QFileInfo(QString::fromLatin1(runningProgram)).symLinkTarget();
    switch (vorn::files::recoverTreeReplacement(QFileInfo(program).absolutePath())) {
    case vorn::files::Recovery::RolledBack:
        qWarning() << "An application update that was cut off was rolled back.";
        break;
    case vorn::files::Recovery::Completed:
        qWarning() << "An application update that was cut off was completed.";
        break;
    case vorn::files::Recovery::UnderWay:
        qWarning() << "An application update is under way; unfinished saves are left alone.";
        return false;
    case vorn::files::Recovery::NothingLeft:
        return true;
    }
    startInstalledProgram(program, argv);
    return true;
}

void removeInterruptedSaves()
{
    vorn::files::removeUnfinishedSaves(QStringLiteral("."));
}

} // namespace vorn::core
