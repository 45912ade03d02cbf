/*
 * Stands in for a launcher without starting a process: run and startDetached note their call under
 * m_mutex and answer from what queueResult and setDetachedStarts prepared, so callers on several
 * threads can share one instance.
 */
#include "programs/RecordingProcessLauncher.h"

#include <QMutexLocker>

namespace vorn::programs {

LaunchResult RecordingProcessLauncher::run(const LaunchRequest& request, int timeoutMs)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append({request, timeoutMs, false});
    // An empty queue is no error: the run counts as ended with exit code 0. A queued result is
    // used once.
    return m_results.isEmpty() ? exited(0) : m_results.takeFirst();
}

bool RecordingProcessLauncher::startDetached(const LaunchRequest& request)
{
    QMutexLocker lock(&m_mutex);
    // A detached start has no time limit, which -1 stands for, and takes nothing from the queued
    // results.
    m_calls.append({request, -1, true});
    return m_detachedStarts;
}

void RecordingProcessLauncher::queueResult(const LaunchResult& result)
{
    QMutexLocker lock(&m_mutex);
    m_results.append(result);
}

void RecordingProcessLauncher::setDetachedStarts(bool succeed)
{
    QMutexLocker lock(&m_mutex);
    m_detachedStarts = succeed;
}

QList<RecordingProcessLauncher::Call> RecordingProcessLauncher::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

void RecordingProcessLauncher::clear()
{
    // The answer for detached starts is kept: only the calls and the queued results go.
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
    m_results.clear();
}

LaunchResult RecordingProcessLauncher::exited(int exitCode, const QByteArray& out, const QByteArray& err)
{
    LaunchResult r;
    r.started = true;
    r.finished = true;
    r.exitCode = exitCode;
    r.standardOutput = out;
    r.standardError = err;
    return r;
}

LaunchResult RecordingProcessLauncher::notStarted()
{
    LaunchResult r;
    r.errorText = QStringLiteral("not started");
    return r;
}

} // namespace vorn::programs
