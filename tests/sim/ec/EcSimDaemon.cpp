/*
 * Runs the simulated EC daemon as a child process and controls it through a second, short-lived
 * program. start() returns once the daemon has printed "serving", after which ctl() can reach it
 * on the same socket path. The object can be started again after stop(), and the destructor stops
 * whatever still runs.
 */
#include "EcSimDaemon.h"

#include <QDeadlineTimer>

namespace vorn::ecsim::test {

namespace {
// Only a daemon that never starts waits this long: it is a failure, not a pace.
constexpr int kStartLimitMs = 20000;
}

EcSimDaemon::EcSimDaemon() = default;

EcSimDaemon::~EcSimDaemon()
{
    stop();
}

QString EcSimDaemon::ecsimdPath()
{
    return QStringLiteral(ECSIMD_PATH);
}

QString EcSimDaemon::ecsimctlPath()
{
    return QStringLiteral(ECSIMCTL_PATH);
}

bool EcSimDaemon::start(const QStringList& arguments)
{
    m_process.start(ecsimdPath(), QStringList{QStringLiteral("--socket"), socketPath()} + arguments);
    // Output of an earlier run would otherwise satisfy the wait below before the new daemon
    // serves.
    m_output.clear();
    const QDeadlineTimer deadline(kStartLimitMs);
    while (!m_output.contains("serving") && running() && !deadline.hasExpired()) {
        m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        m_output += QString::fromLocal8Bit(m_process.readAllStandardOutput());
    }
    return m_output.contains("serving");
}

// True only for a clean exit with code 0; a daemon that was not running or had to be killed gives
// false.
bool EcSimDaemon::stop()
{
    if (!running())
        return false;
    m_process.terminate();
    if (!m_process.waitForFinished(kStartLimitMs)) {
        m_process.kill();
        m_process.waitForFinished();
        return false;
    }
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

CtlRun EcSimDaemon::ctl(const QStringList& arguments) const
{
    QProcess process;
    process.start(ecsimctlPath(), QStringList{QStringLiteral("--socket"), socketPath()} + arguments);
    process.waitForFinished(kStartLimitMs);
    // A crashed run has no meaningful exit code, so it becomes -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace vorn::ecsim::test
