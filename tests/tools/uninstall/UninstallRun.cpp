/*
 * Runs the uninstall program as a child process and reads back the log it writes. The folders and
 * the time scale reach it through environment variables set in start(), which must come before any
 * wait. log() reads the file anew on each call, and messages() and retries() parse that text, so
 * during a run they give only what has been written so far.
 */
#include "UninstallRun.h"

#include "support/EventWaits.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vorn::uninstall::test {

namespace {

constexpr int runLimitMs = 120000;

} // namespace

UninstallRun::UninstallRun(const QString& systemDirectory, const QString& processView)
    : m_systemDirectory(systemDirectory)
    , m_processView(processView)
{
}

UninstallRun::~UninstallRun()
{
    // A test that failed midway may leave the program running. It must end before its working
    // folder is removed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

void UninstallRun::start(double timeScale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VORN_SCM_SYSTEM_DIR"), m_systemDirectory);
    environment.insert(QStringLiteral("VORN_PROC_DIR"), m_processView);
    environment.insert(QStringLiteral("VORN_TIME_SCALE"), QString::number(timeScale));
    m_process.setProcessEnvironment(environment);
    // log() looks for the log file in this folder.
    m_process.setWorkingDirectory(m_work.path());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QStringLiteral(UNINSTALL_PROGRAM), QStringList());
    ASSERT_TRUE(m_process.waitForStarted());
}

int UninstallRun::finish()
{
    if (!m_process.waitForFinished(runLimitMs))
        return -2;
    // -3 stands for a crash, apart from -2 for the time limit.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -3;
}

bool UninstallRun::waitForLog(const QString& text) const
{
    return vorn::test::waitUntil([&] { return log().contains(text); }, runLimitMs);
}

QString UninstallRun::log() const
{
    QFile file(m_work.filePath(QStringLiteral("VornUninstallLog.txt")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList UninstallRun::messages() const
{
    QStringList result;
    // The match ends at "] [File:", so a bracket inside a message does not cut it short.
    static const QRegularExpression record(QStringLiteral(R"(\[Message:(.*?)\] \[File:)"));
    auto matches = record.globalMatch(log());
    while (matches.hasNext())
        result.append(matches.next().captured(1));
    return result;
}

QList<int> UninstallRun::retries() const
{
    QList<int> counts;
    static const QRegularExpression retry(QStringLiteral(R"(^delete vorn service (success|failed) in  (\d+)  times\.$)"));
    for (const QString& message : messages()) {
        const QRegularExpressionMatch match = retry.match(message);
        if (match.hasMatch())
            counts.append(match.captured(2).toInt());
    }
    return counts;
}

} // namespace vorn::uninstall::test
