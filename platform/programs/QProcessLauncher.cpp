#include "programs/QProcessLauncher.h"
#include "programs/ProgramProcess.h"

#include <QProcess>

namespace vorn::programs {

LaunchResult QProcessLauncher::run(const LaunchRequest& request, int timeoutMs)
{
    LaunchResult result;
    QProcess process;
    prepareProcess(process, request);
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
    prepareProcess(process, request);
    return process.startDetached();
}

} // namespace vorn::programs
