/*
 * Lists what runs by walking a process folder laid out like Linux's /proc: each subfolder with a
 * numeric name counts as a process and is resolved to one program name. isProgramRunning() takes
 * such a list and compares its entries through isSameProgram(). The default folder comes from
 * processFolder(), where a test's override wins over the setting, and the setting over /proc.
 */
#include "processes/RunningPrograms.h"

#include "programs/ProgramNames.h"
#include "settings/InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace vorn::processes {

namespace {

QMutex folderMutex;
QString testFolder;

// The kernel marks the program file of a process that was removed or replaced
// while the process runs; the process still runs under the file's name.
QString withoutDeletedMark(const QString& executable)
{
    const QString mark = QStringLiteral(" (deleted)");
    // The mark is cut only when no file of that full name exists, so a program really named with
    // this ending keeps its name. A removed "/opt/tool (deleted)" becomes "/opt/tool".
    if (executable.endsWith(mark) && !QFileInfo::exists(executable))
        return executable.chopped(mark.size());
    return executable;
}

QString programName(const QString& processFolder)
{
    // The target is empty when the link cannot be read, which leads to the command name in comm;
    // that text ends in a newline, hence the trimming.
    const QString executable = QFileInfo(processFolder + QStringLiteral("/exe")).symLinkTarget();
    if (!executable.isEmpty())
        return QFileInfo(withoutDeletedMark(executable)).fileName();
    QFile comm(processFolder + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

} // namespace

QString processFolder()
{
    const QMutexLocker lock(&folderMutex);
    if (!testFolder.isEmpty())
        return testFolder;
    const QString configured = vorn::settings::value(QStringLiteral("proc_dir")).trimmed();
    return configured.isEmpty() ? QStringLiteral("/proc") : configured;
}

void setProcessFolder(const QString& folder)
{
    const QMutexLocker lock(&folderMutex);
    testFolder = folder;
}

std::optional<QStringList> runningProgramNames(const QString& procFolder)
{
    const QDir folder(procFolder);
    if (!folder.exists())
        return std::nullopt;
    QStringList names;
    for (const QString& entry : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        const QString name = programName(folder.filePath(entry));
        // A process may end between the listing and this read; its name then comes back empty and
        // it is left out.
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

std::optional<bool> isProgramRunning(const QString& specifiedName, const QString& procFolder)
{
    const std::optional<QStringList> names = runningProgramNames(procFolder);
    if (!names)
        return std::nullopt;
    for (const QString& name : *names) {
        if (vorn::programs::isSameProgram(name, specifiedName))
            return true;
    }
    return false;
}

} // namespace vorn::processes
