/*
 * Reduces two system queries to yes or no and logs the outcome. checkNvidiaDeviceStatus walks the
 * present display adapters, finds the first with NVIDIA's vendor id 10DE and lets
 * nvidiaAdapterWorks judge it by its status and problem code; later adapters are not looked at.
 */
#include "processes/ProcessChecks.h"

#include "devices/DeviceManager.h"
#include "processes/RunningPrograms.h"

#include <QDebug>

bool isProcessRunning(const QString& name)
{
    // No answer counts as not running, and the log line does not tell the two apart.
    const bool running = vorn::processes::isProgramRunning(name).value_or(false);
    qDebug().noquote() << name + (running ? QStringLiteral(" is running.") : QStringLiteral(" is not running."));
    return running;
}

namespace {

// The problems that mean the driver failed the card: it reported a fault
// (43) or the driver could not load (31).
bool isDriverFault(int problem)
{
    return problem == 43 || problem == 31;
}

bool nvidiaAdapterWorks(const vorn::devices::DeviceInfo& device)
{
    qDebug().noquote() << "Found NVIDIA device:" << device.instanceId;
    if (!device.statusReadable) {
        qDebug().noquote() << "Failed to get device status for:" << device.instanceId;
        return false;
    }
    if (device.status & vorn::devices::DN_HAS_PROBLEM) {
        qDebug().noquote() << "Device" << device.instanceId << "has issues, ConfigManagerErrorCode:" << device.problem;
        // Any other problem code still counts as working: 22 gives true, 43 gives false.
        return !isDriverFault(device.problem);
    }
    qDebug().noquote() << "Device" << device.instanceId << "is functioning properly.";
    return true;
}

} // namespace

bool checkNvidiaDeviceStatus()
{
    const auto adapters = vorn::devices::deviceManager().presentDevices(vorn::devices::DeviceClass::DisplayAdapters);
    if (!adapters) {
        qDebug() << "Failed to get device info set for display adapters.";
        return false;
    }
    // Stays true when no NVIDIA adapter is found, so true does not prove that a card is present; a
    // failed listing has already returned false above.
    bool works = true;
    for (int index = 0; index < adapters->size(); ++index) {
        const vorn::devices::DeviceInfo& adapter = adapters->at(index);
        if (adapter.instanceId.isEmpty()) {
            qDebug() << "Failed to get device ID for index:" << index;
            continue;
        }
        qDebug().noquote() << "Checking device index:" << index << ", ID:" << adapter.instanceId;
        if (adapter.instanceId.contains(QLatin1String("VEN_10DE"), Qt::CaseInsensitive)) {
            works = nvidiaAdapterWorks(adapter);
            break;
        }
    }
    qDebug() << "Device info list destroyed for display adapters.";
    return works;
}
