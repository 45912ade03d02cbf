#include "programs/QProcessLauncher.h"
#include "programs/ProgramNames.h"

#include <QFileInfo>
#include <QProcess>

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

void prepare(QProcess& process, const LaunchRequest& request)
{
    const Command command = platformCommand(request.program, request.arguments);
    process.setProgram(resolvedProgram(command.program));
    process.setArguments(command.arguments);
    if (!request.workingDirectory.isEmpty())
        process.setWorkingDirectory(request.workingDirectory);
}

} // namespace

LaunchResult QProcessLauncher::run(const LaunchRequest& request, int timeoutMs)
{
    LaunchResult result;
    QProcess process;
    prepare(process, request);
    process.start();
    if (!process.waitForStarted(-1)) {
        result.errorText = process.errorString();
        return result;
    }
    result.started = true;
    if (!request.standardInput.isEmpty())
        process.write(request.standardInput);
    process.closeWriteChannel();

    result.finished = process.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs);
    if (!result.finished) {
        result.errorText = QStringLiteral("timed out");
        process.kill();
        process.waitForFinished(-1);
    } else {
        result.crashed = process.exitStatus() == QProcess::CrashExit;
        result.exitCode = process.exitCode();
    }
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

bool QProcessLauncher::startDetached(const LaunchRequest& request)
{
    QProcess process;
    prepare(process, request);
    return process.startDetached();
}

} // namespace vorn::programs
