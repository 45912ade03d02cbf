#include "programs/QProcessLauncher.h"
#include "programs/ProgramProcess.h"

#include <QProcess>

#include <memory>

namespace vorn::programs {

LaunchResult QProcessLauncher::run(const LaunchRequest& request, int timeoutMs)
{
    LaunchResult result;
    // Owned here unless it is left running at the time-out.
    auto owned = std::make_unique<QProcess>();
    QProcess& process = *owned;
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
        if (request.leaveRunningAtTimeout) {
            // Released once it ends; until then it is left alone.
            QObject::connect(&process, &QProcess::finished, &process, &QObject::deleteLater);
            owned.release();
            return result;
        }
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
