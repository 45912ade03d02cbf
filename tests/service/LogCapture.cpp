/*
 * Puts itself in place of Qt's message handler and stores each message under a mutex, as any
 * thread may log. The handler is a plain function, so it finds the capture through one global
 * pointer: only one capture may live at a time.
 */
#include "LogCapture.h"

#include <QMutexLocker>

#include <cstdio>

namespace vorn::service::test {

namespace {
LogCapture* current = nullptr;
}

LogCapture::LogCapture()
{
    current = this;
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    // The old handler returns before the pointer is cleared, the reverse of the constructor, so no
    // message in between is dropped.
    qInstallMessageHandler(m_previous);
    current = nullptr;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // A fatal message ends the test program: let it be seen.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (!current)
        return;
    const QMutexLocker lock(&current->m_mutex);
    current->m_lines << message;
}

QStringList LogCapture::lines() const
{
    const QMutexLocker lock(&m_mutex);
    return m_lines;
}

bool LogCapture::inOrder(const QStringList& expected) const
{
    const QStringList all = lines();
    qsizetype at = 0;
    for (const QString& line : expected) {
        at = all.indexOf(line, at);
        if (at < 0)
            return false;
        // Steps past the match, so a line expected twice must occur twice: A, A matches A, B, A
        // but not A, B.
        ++at;
    }
    return true;
}

void LogCapture::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_lines.clear();
}

} // namespace vorn::service::test
