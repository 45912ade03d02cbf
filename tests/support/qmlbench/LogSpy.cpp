#include "LogSpy.h"

#include <QMutexLocker>
#include <QtGlobal>

namespace vorn::qmlbench {

namespace {

// Lines come from any thread (the render thread's too), also while the
// bench ends: the spy in force is read and changed under this lock only.
QMutex spyMutex;
LogSpy* activeSpy = nullptr;
QtMessageHandler previousHandler = nullptr;

// The test library puts its handler in front again for every test file and
// hands lines it does not log back to the one it found (this one): a line
// that comes back round is not passed on a second time.
thread_local bool handling = false;

void spyingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (handling)
        return;
    handling = true;
    {
        const QMutexLocker lock(&spyMutex);
        if (activeSpy)
            activeSpy->inspect(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
    handling = false;
}

} // namespace

LogSpy::~LogSpy()
{
    // The test library logs its last lines after the bench has gone.
    const QMutexLocker lock(&spyMutex);
    if (activeSpy == this)
        activeSpy = nullptr;
}

void LogSpy::install()
{
    {
        const QMutexLocker lock(&spyMutex);
        activeSpy = this;
    }
    const QtMessageHandler current = qInstallMessageHandler(spyingHandler);
    if (current != spyingHandler)
        previousHandler = current;
}

void LogSpy::watch(const QString& secret)
{
    QMutexLocker lock(&m_mutex);
    if (!secret.isEmpty())
        m_secrets.append(secret);
}

QStringList LogSpy::leaks() const
{
    QMutexLocker lock(&m_mutex);
    return m_leaks;
}

int LogSpy::count(const QString& line) const
{
    QMutexLocker lock(&m_mutex);
    return m_counts.value(line);
}

void LogSpy::clear()
{
    QMutexLocker lock(&m_mutex);
    m_secrets.clear();
    m_leaks.clear();
    m_counts.clear();
}

void LogSpy::inspect(const QString& line)
{
    QMutexLocker lock(&m_mutex);
    ++m_counts[line];
    for (const QString& secret : std::as_const(m_secrets)) {
        if (line.contains(secret)) {
            m_leaks.append(line);
            return;
        }
    }
}

} // namespace vorn::qmlbench
