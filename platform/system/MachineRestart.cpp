#include "system/MachineRestart.h"
#include "system/DisplayPower.h"

#include "programs/ProcessLauncher.h"
#include "replaceable/Replaceable.h"

#include <QDebug>
#include <QStandardPaths>

#include <memory>

namespace vorn::system {

namespace {

vorn::Replaceable<MachineRestart> installed;

std::unique_ptr<MachineRestart> realMachineRestart()
{
    if (systemPowerAllowed() && !QStandardPaths::findExecutable(ShutdownMachineRestart::program).isEmpty())
        return std::make_unique<ShutdownMachineRestart>();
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

bool ShutdownMachineRestart::restart(int delaySeconds)
{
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
