/*
 * Routes a restart request to an installed replacement or to a default picked once, on first use:
 * the real command, a request file or a record in memory. The caller sees one interface and a bool
 * that tells whether the request was placed, not whether the machine restarted.
 */
#include "system/MachineRestart.h"
#include "system/DisplayPower.h"

#include "programs/ProcessLauncher.h"
#include "replaceable/Replaceable.h"
#include "settings/InstallationSettings.h"

#include <QDebug>
#include <QFile>
#include <QStandardPaths>

#include <memory>

namespace vorn::system {

namespace {

vorn::Replaceable<MachineRestart> installed;

std::unique_ptr<MachineRestart> realMachineRestart()
{
    // The order matters: where real power actions are allowed and the program exists, a configured
    // request file is ignored.
    if (systemPowerAllowed() && !QStandardPaths::findExecutable(ShutdownMachineRestart::program).isEmpty())
        return std::make_unique<ShutdownMachineRestart>();
    const QString requests = vorn::settings::value(QStringLiteral("machine_restart_requests"));
    if (!requests.isEmpty())
        return std::make_unique<SimulatedMachineRestart>(requests);
    return std::make_unique<RecordingMachineRestart>();
}

} // namespace

bool RecordingMachineRestart::restart(int delaySeconds)
{
    qDebug().noquote() << "machine restart in" << delaySeconds << "s (recorded)";
    const QMutexLocker lock(&m_mutex);
    m_requests.append(delaySeconds);
    return true;
}

QList<int> RecordingMachineRestart::requests() const
{
    const QMutexLocker lock(&m_mutex);
    return m_requests;
}

bool SimulatedMachineRestart::restart(int delaySeconds)
{
    // Recorded first, so the request is kept in memory even when the file cannot be written.
    m_record.restart(delaySeconds);
    // One write of a whole line in append mode: requests of several programs never mix.
    QFile file(m_requestFile);
    const QByteArray line = QByteArrayLiteral("restart ") + QByteArray::number(delaySeconds) + '\n';
    // Unbuffered hands the line to the system in this call, so the size compared is what was
    // written, not what a buffer accepted.
    return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
        && file.write(line) == line.size();
}

bool ShutdownMachineRestart::restart(int delaySeconds)
{
    // Adding 30 before the integer division rounds to the nearest minute: 29 gives 0, 30 gives 1,
    // 90 gives 2. A negative delay counts as 0.
    const int minutes = (qMax(0, delaySeconds) + 30) / 60;
    return vorn::programs::launcher().startDetached(
        {QString::fromLatin1(program), {QStringLiteral("-r"), QStringLiteral("+%1").arg(minutes)}, {}, {}});
}

MachineRestart& machineRestart()
{
    static const std::unique_ptr<MachineRestart> real = realMachineRestart();
    return installed.orElse(*real);
}

void setMachineRestart(MachineRestart* restart)
{
    installed.replace(restart);
}

} // namespace vorn::system
