#include "programs/ProgramProcess.h"
#include "programs/ProgramNames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <mutex>
#include <set>

#include <unistd.h>

namespace vorn::programs {

namespace {

// As on the original platform, a relative program name is found from the
// caller's folder, not from the child's working folder; a bare name that is not
// there is looked up on the search path.
QString resolvedProgram(const QString& program)
{
    const QFileInfo info(program);
    if (info.isAbsolute())
        return program;
    if (program.contains(QLatin1Char('/')) || info.exists())
        return info.absoluteFilePath();
    return program;
}

} // namespace

void prepareProcess(QProcess& process, const LaunchRequest& request)
{
    const Command command = platformCommand(request.program, request.arguments);
    process.setProgram(resolvedProgram(command.program));
    process.setArguments(command.arguments);
    if (!request.workingDirectory.isEmpty())
        process.setWorkingDirectory(request.workingDirectory);
}

QString programFile(const QString& specifiedProgram)
{
    return resolvedProgram(platformCommand(specifiedProgram).program);
}

void addChildStep(QProcess& process, std::function<void()> step)
{
    process.setChildProcessModifier([before = process.childProcessModifier(), step = std::move(step)] {
        if (before)
            before();
        step();
    });
}

void runInSessionOfItsOwn(QProcess& process)
{
    addChildStep(process, [] { ::setsid(); });
}

void runWithWhatItStarts(QProcess& process)
{
    process.setArguments(QStringList{process.program()} + process.arguments());
    process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/vorn-script-runner"));
}

void endWithWhatItStarted(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished()) {
        process.kill();
        process.waitForFinished();
    }
}

void keepUntilEnded(QProcess& process)
{
    // Never destroyed: what is left running outlives us.
    static auto* const guard = new std::mutex;
    static auto* const left = new std::set<QProcess*>;
    {
        const std::lock_guard<std::mutex> hold(*guard);
        left->insert(&process);
    }
    QObject::connect(&process, &QProcess::finished, &process, [&process] {
        const std::lock_guard<std::mutex> hold(*guard);
        left->erase(&process);
    });
}

} // namespace vorn::programs
