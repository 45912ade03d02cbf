#include "programs/QProcessLauncher.h"
#include "programs/FlasherLock.h"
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
    keepUntilEnded(*left);
    if (const QCoreApplication* application = QCoreApplication::instance())
        left->moveToThread(application->thread());
}

// A flasher's outputs, which it can always write, kept apart as a pipe keeps them.
struct FlasherOutput {
    OutputFile output;
    OutputFile error;

    bool isOpen() const { return output.isOpen() && error.isOpen(); }
    void attach(QProcess& process) const
    {
        output.attach(process, OutputFile::Channels::Output);
        error.attach(process, OutputFile::Channels::Error);
    }
};

} // namespace

LaunchResult QProcessLauncher::run(const LaunchRequest& request, int timeoutMs)
{
    LaunchResult result;
    // Owned here unless it is left running.
    auto owned = std::make_unique<QProcess>();
    QProcess& process = *owned;
    prepareProcess(process, request);
    std::optional<FlasherLock> lock;
    if (request.isFlasher) {
        lock.emplace(request.program);
        if (lock->state() == FlasherLock::State::HeldElsewhere) {
            result.errorText = QStringLiteral("another run of it is still flashing");
            return result;
        }
        lock->handTo(process);
    }
    // A program that may be left running must not die of our end either.
    std::optional<FlasherOutput> flasherOutput;
    if (request.isFlasher || request.leaveRunningAtTimeout) {
        flasherOutput.emplace();
        if (!flasherOutput->isOpen()) {
            result.errorText = QStringLiteral("no file for its output");
            return result;
        }
        flasherOutput->attach(process);
        runInSessionOfItsOwn(process);
    }
    process.start();
    if (lock)
        lock->handedOver();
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
        } else {
            process.kill();
            // A killed program ends at once unless it is stuck in the kernel: its
            // end is waited for as long as its run was, no longer.
            if (!process.waitForFinished(timeoutMs)) {
                result.errorText = QStringLiteral("timed out, and did not end when killed");
                releaseWhenEnded(std::move(owned));
            }
        }
    } else {
        result.crashed = process.exitStatus() == QProcess::CrashExit;
        result.exitCode = process.exitCode();
    }
    if (flasherOutput) {
        result.standardOutput = flasherOutput->output.takeNew();
        result.standardError = flasherOutput->error.takeNew();
    } else if (owned) {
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
