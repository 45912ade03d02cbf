/*
 * Reads and switches the dock LED with the RGB command helpers, using one colour byte as an on/off
 * flag. Setting puts the state in the first of three bytes and zeroes the others; getting requests
 * the values and then looks at the red register alone. The answer lies in registers that other
 * commands use too, so the lock has to cover the request, the pause and the read together.
 */
#include "DockAccessoryManager.h"

#include "AppCommand.h"
#include "EcMutex.h"
#include "RgbCommand.h"
#include "ServiceTiming.h"
#include "ecmap/EcRegisterMap.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QMutexLocker>

namespace vornAccessoryManager {

namespace ec = vornDeviceInfos::ec;
namespace timing = vornDeviceInfos::timing;

namespace {

// The EC may still be busy after these; the LED byte is read regardless.
constexpr int kCommandReReads = 20;

} // namespace

DockAccessoryManager* DockAccessoryManager::instance()
{
    static DockAccessoryManager manager;
    return &manager;
}

DockAccessoryManager::DockAccessoryManager()
{
    qDebug() << "DockAccessoryManager object is created.";
}

DockAccessoryManager::~DockAccessoryManager()
{
    qDebug() << "DockAccessoryManager object is killed.";
}

int DockAccessoryManager::getDockLedStatus()
{
    qDebug() << "start to get dock led setting.";
    const QMutexLocker lock(&vornDeviceInfos::ecMutex);
    if (requestRgbRead(kCommandReReads, timing::dockLedCommandReReadWaitMs) != 0)
        return -1;
    vorn::timing::sleep(timing::appCommandStepWaitMs);
    const ByteRead led = readAppByte(ec::XEC_RGB_RED);
    // This test must come before the value tests: a failed read leaves the byte at 0xF0, which
    // would otherwise be reported as -3 instead of -2.
    if (!led.ok) {
        qDebug() << "read rgbRedVerDock from xdata failed.";
        return -2;
    }
    if (led.value == 1) {
        qDebug() << "dock led is on.";
        return 1;
    }
    if (led.value == 0) {
        qDebug() << "dock led is off.";
        return 0;
    }
    qDebug() << "unexpected rgbRedVerDock:" << int(led.value);
    return -3;
}

int DockAccessoryManager::setDockLedStatus(int state)
{
    qDebug() << "start to set dock led setting.";
    const QMutexLocker lock(&vornDeviceInfos::ecMutex);
    // The state is not range-checked and the cast keeps its low eight bits, so callers must pass 0
    // or 1.
    if (writeRgbBytes({static_cast<std::uint8_t>(state), 0, 0}, "Dock") != 0)
        return -2;
    qDebug() << "Set dock led status successed：" << state;
    return 0;
}

} // namespace vornAccessoryManager
