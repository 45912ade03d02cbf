/*
 * Passes display switching to one process-wide object: an installed replacement, or a default
 * chosen once. The default runs a detached command where power actions are allowed and otherwise
 * only keeps the requests in a mutex-guarded list.
 */
#include "system/DisplayPower.h"

#include "programs/ProcessLauncher.h"
#include "replaceable/Replaceable.h"
#include "settings/InstallationSettings.h"

#include <QDebug>
#include <QStandardPaths>

#include <memory>

namespace vorn::system {

namespace {

vorn::Replaceable<DisplayPower> installed;

QString stateName(DisplayState state)
{
    return state == DisplayState::On ? QStringLiteral("on") : QStringLiteral("off");
}

std::unique_ptr<DisplayPower> machineDisplayPower()
{
    // Both conditions must hold, so without the switch the program is not even looked up and no
    // display is touched.
    if (systemPowerAllowed() && !QStandardPaths::findExecutable(XsetDisplayPower::program).isEmpty())
        return std::make_unique<XsetDisplayPower>();
    return std::make_unique<RecordingDisplayPower>();
}

} // namespace

void RecordingDisplayPower::setDisplayPower(DisplayState state)
{
    qDebug().noquote() << "display power" << stateName(state) << "(recorded)";
    const QMutexLocker lock(&m_mutex);
    m_requests.append(state);
}

QList<DisplayState> RecordingDisplayPower::requests() const
{
    // The list is copied while the lock is held, so the caller can walk it while other threads add
    // requests.
    const QMutexLocker lock(&m_mutex);
    return m_requests;
}

void XsetDisplayPower::setDisplayPower(DisplayState state)
{
    vorn::programs::launcher().startDetached(
        {QString::fromLatin1(program), {QStringLiteral("dpms"), QStringLiteral("force"), stateName(state)}, {}, {}});
}

bool systemPowerAllowed()
{
    return vorn::settings::isOn(QStringLiteral("system_power_allowed"));
}

DisplayPower& displayPower()
{
    // Chosen on the first call and kept: a later change of the setting has no effect until the
    // program restarts.
    static const std::unique_ptr<DisplayPower> real = machineDisplayPower();
    return installed.orElse(*real);
}

void setDisplayPower(DisplayPower* power)
{
    installed.replace(power);
}

} // namespace vorn::system
