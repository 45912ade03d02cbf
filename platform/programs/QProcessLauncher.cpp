#include "programs/QProcessLauncher.h"
#include "programs/OutputFile.h"
#include "programs/ProgramProcess.h"

#include <QCoreApplication>
#include <QProcess>

#include <memory>
#include <optional>

namespace vorn::programs {

namespace {

// Released once it has ended; until then it is left alone. Its end is
// watched on the application's thread, whose events go on (those of a pool
// thread that ran it do not).
void releaseWhenEnded(std::unique_ptr<QProcess> process)
{
    QProcess* left = process.release();
    QObject::connect(left, &QProcess::finished, left, &QObject::deleteLater);
    if (const QCoreApplication* application = QCoreApplication::instance())
        left->moveToThread(application->thread());
}

} // namespace

LaunchResult QProcessLauncher::run(const LaunchRequest& request, int timeoutMs)
{
    LaunchResult result;
    // Owned here unless it is left running.
    auto owned = std::make_unique<QProcess>();
    QProcess& process = *owned;
    prepareProcess(process, request);
    std::optional<OutputFile> output;
    if (request.leaveRunningAtTimeout) {
        output.emplace();
        if (!output->isOpen()) {
            result.errorText = QStringLiteral("no file for its output");
            return result;
        }
        output->attach(process);
    }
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
            releaseWhenEnded(std::move(owned));
            return result;
        }
        process.kill();
        // A killed program ends at once unless it is stuck in the kernel: its
        // end is waited for as long as its run was, no longer.
        if (!process.waitForFinished(timeoutMs)) {
            result.errorText = QStringLiteral("timed out, and did not end when killed");
            releaseWhenEnded(std::move(owned));
            return result;
        }
    } else {
        result.crashed = process.exitStatus() == QProcess::CrashExit;
        result.exitCode = process.exitCode();
    }
    if (output) {
        result.standardOutput = output->takeNew();
    } else {
        result.standardOutput = process.readAllStandardOutput();
        result.standardError = process.readAllStandardError();
    }
    return result;
}

bool QProcessLauncher::startDetached(const LaunchRequest& request)
{
    QProcess process;
    prepareProcess(process, request);
    return process.startDetached();
}

} // namespace vorn::programs
