#include "support/LogCapture.h"

#include <QMutexLocker>

#include <cstdio>

namespace vorn::test {

namespace {

// Lines come from any thread, also while a capture ends: the capture in
// force and its lines are read and changed under this lock only.
QMutex captureMutex;
LogCapture* current = nullptr;

} // namespace

LogCapture::LogCapture()
{
    {
        const QMutexLocker lock(&captureMutex);
        current = this;
    }
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    // A thread may still be in the handler, past the swap above.
    const QMutexLocker lock(&captureMutex);
    current = nullptr;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // A fatal message ends the test program: let it be seen.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    const QMutexLocker lock(&captureMutex);
    if (current)
        current->m_lines.append(message);
}

QStringList LogCapture::lines() const
{
    const QMutexLocker lock(&captureMutex);
    return m_lines;
}

bool LogCapture::contains(const QString& text) const
{
    const QStringList all = lines();
    for (const QString& line : all) {
        if (line.contains(text))
            return true;
    }
    return false;
}

bool LogCapture::inOrder(const QStringList& expected) const
{
    const QStringList all = lines();
    qsizetype at = 0;
    for (const QString& line : expected) {
        at = all.indexOf(line, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

void LogCapture::clear()
{
    const QMutexLocker lock(&captureMutex);
    m_lines.clear();
}

} // namespace vorn::test
