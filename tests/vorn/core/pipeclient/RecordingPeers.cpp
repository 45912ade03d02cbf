/*
 * Stands in for the parts that the pipe client calls and for the program launcher, with one object
 * behind all of these interfaces. Nearly every call becomes a line in the caller's event list, so
 * the order across the parts is kept. While the object lives it is the launcher of the whole
 * program, and its destructor takes it out again.
 */
#include "RecordingPeers.h"

#include <QDir>

namespace vorn::test {

RecordingPeers::RecordingPeers(QStringList* events)
    : m_events(events)
{
    vorn::programs::setLauncher(this);
}

RecordingPeers::~RecordingPeers()
{
    vorn::programs::setLauncher(nullptr);
}

vorn::core::PipeClientPeers RecordingPeers::peers()
{
    return {this, this, this, this};
}

void RecordingPeers::ecUpdate()
{
    m_events->append(QStringLiteral("updater.ecUpdate()"));
}

// Calls back at once, before returning, so ecToolEnded must be set before the client gets its
// reply.
void RecordingPeers::afterEcUpdate(std::function<void(bool toolEnded)> then)
{
    m_events->append(QStringLiteral("updater.afterEcUpdate()"));
    then(ecToolEnded);
}

void RecordingPeers::mcuUpdate()
{
    m_events->append(QStringLiteral("updater.mcuUpdate()"));
}

void RecordingPeers::mcuUpdateResultNotify(int result)
{
    m_events->append(QStringLiteral("updater.mcuUpdateResultNotify(%1)").arg(result));
}

void RecordingPeers::stopProgressBar()
{
    m_events->append(QStringLiteral("updater.stopProgressBar()"));
}

void RecordingPeers::getNoPowerModeFromLocal()
{
    m_events->append(QStringLiteral("power.getNoPowerModeFromLocal()"));
}

// Adds no event: tests read the code through accessoryCode() instead.
void RecordingPeers::setAccessoryCodeForQml(quint8 code)
{
    m_accessoryCode = code;
}

QString RecordingPeers::getAccessoryCodeForQml() const
{
    return QString::number(m_accessoryCode);
}

bool RecordingPeers::restart(int delaySeconds)
{
    m_events->append(QStringLiteral("system.restart(%1)").arg(delaySeconds));
    return true;
}

vorn::programs::LaunchResult RecordingPeers::run(const vorn::programs::LaunchRequest& request, int)
{
    m_events->append(QStringLiteral("run(%1)").arg(request.program));
    return {};
}

bool RecordingPeers::startDetached(const vorn::programs::LaunchRequest& request)
{
    // The program is named relative to its working directory, so a start from another folder is
    // marked " elsewhere" and fails the comparison.
    const bool here = QDir(request.workingDirectory) == QDir::current();
    m_events->append(QStringLiteral("startDetached(%1%2)")
                         .arg(request.program, here ? QString() : QStringLiteral(" elsewhere")));
    return true;
}

} // namespace vorn::test
