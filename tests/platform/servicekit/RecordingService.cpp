/*
 * Turns the operations that the kit calls on a service, and the power notifications it sends, into
 * lines of text handed to a callback, so that a test can compare what happened and in what order.
 * Where the lines go is up to the creator: the callback may write to a file or fill a list. An
 * event is recorded before it is acted on, so the line is already handed over when a crash or exit
 * on request ends the process.
 */
#include "RecordingService.h"

#include "programs/ProcessLauncher.h"

#include <cstdlib>

namespace vorn::test {

namespace {

// What the service's host gives its self-check.
constexpr int selfCheckLimitMs = 30000;

} // namespace

RecordingService::RecordingService(int argc, char** argv, const QString& name, RecordLine record,
                                   bool crashInStart)
    : QtService<QCoreApplication>(argc, argv, name)
    , m_record(std::move(record))
    , m_crashInStart(crashInStart)
{
}

void RecordingService::start()
{
    m_record(QStringLiteral("start"));
    if (m_crashInStart)
        std::abort();
}

void RecordingService::stop()
{
    m_record(QStringLiteral("stop"));
}

void RecordingService::pause()
{
    m_record(QStringLiteral("pause"));
}

void RecordingService::resume()
{
    m_record(QStringLiteral("resume"));
}

void RecordingService::processCommand(int code)
{
    m_record(QStringLiteral("command %1").arg(code));
    if (code == crashCommand)
        std::abort();
    // _Exit runs no destructors and no exit handlers, so the process ends with 3 without passing
    // through stop().
    if (code == exitCommand)
        std::_Exit(3);
    if (code == selfCheckCommand) {
        const vorn::programs::LaunchResult result = vorn::programs::launcher().run(
            {QStringLiteral("sc"), {QStringLiteral("query"), QLatin1Char('"') + serviceName() + QLatin1Char('"')}, {}, {}},
            selfCheckLimitMs);
        // If sc gives no output, "RUNNING" is missing as well, and the result reads as not
        // running.
        m_record(QString::fromLocal8Bit(result.standardOutput).contains(QStringLiteral("RUNNING"))
                     ? QStringLiteral("self-check running")
                     : QStringLiteral("self-check not running"));
    }
}

void RecordingService::createApplication(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // mid(1) leaves out the program path, which differs from one machine to another.
    m_record(QStringLiteral("createApplication ") + arguments.mid(1).join(QLatin1Char(' ')));
    QtService<QCoreApplication>::createApplication(argc, argv);
}

PowerEventRecorder::PowerEventRecorder(RecordLine record)
    : m_record(std::move(record))
{
}

void PowerEventRecorder::prepareForSuspend()
{
    m_record(QStringLiteral("prepareForSuspend"));
}

void PowerEventRecorder::handleResume()
{
    m_record(QStringLiteral("handleResume"));
}

void PowerEventRecorder::handleShutdown()
{
    m_record(QStringLiteral("handleShutdown"));
}

} // namespace vorn::test
