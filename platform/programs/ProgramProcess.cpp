#include "programs/ProgramProcess.h"
#include "programs/ProgramNames.h"

#include <QFileInfo>
#include <QProcess>

#include <signal.h>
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

void startInOwnGroup(QProcess& process)
{
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

void killWithWhatItStarted(QProcess& process)
{
    const auto pid = static_cast<pid_t>(process.processId());
    if (pid > 0)
        ::kill(-pid, SIGKILL);
    process.kill();
    process.waitForFinished();
}

} // namespace vorn::programs
