/*
 * Puts a Qt message handler in place that stores messages in file-wide state and passes them on to
 * the handler before it, so captures must not overlap.
 */
#include "LogCapture.h"

#include <QtGlobal>

namespace vorn::test {

namespace {

QStringList captured;
QtMessageHandler previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    captured.append(message);
    if (previous)
        previous(type, context, message);
}

} // namespace

LogCapture::LogCapture()
{
    captured.clear();
    previous = qInstallMessageHandler(collect);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous);
}

QStringList LogCapture::lines() const
{
    return captured;
}

} // namespace vorn::test
