#include "support/LogCapture.h"

#include <QMutexLocker>

#include <cstdio>

namespace vorn::test {

namespace {

LogCapture* current = nullptr;

} // namespace

LogCapture::LogCapture()
{
    current = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    current = nullptr;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // A fatal message ends the test program: let it be seen.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (!current)
        return;
    QMutexLocker lock(&current->m_mutex);
    current->m_lines.append(message);
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&m_mutex);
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
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
}

} // namespace vorn::test
