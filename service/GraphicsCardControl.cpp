// The graphics card and its audio function as devices: the state byte for
// the EC, enabling, disabling with retries, and the HD-audio reset.
#include "GraphicsAccessoryManager.h"

#include "EcDirverReader.h"
#include "ServiceTiming.h"

#include "devices/DeviceManager.h"
#include "ecmap/EcRegisterMap.h"
#include "timing/Timing.h"

#include <QDebug>

namespace vornAccessoryManager {

namespace ec = vornDeviceInfos::ec;
namespace timing = vornDeviceInfos::timing;
using vorn::devices::DeviceClass;
using vorn::devices::DeviceInfo;

namespace {

// Each attempt covers both the card and its audio function, so a failure of either one uses up an
// attempt.
constexpr int kDisableAttempts = 3;
// The second text is contained in the first, so resetHdAudioDevice also matches the card's own
// audio function, while setNvidiaAudioEnabled leaves other High Definition Audio devices alone.
const QLatin1String kNvidiaAudio("NVIDIA High Definition Audio");
const QLatin1String kHdAudio("High Definition Audio");

// Any other model code, including one that is no graphics dock, counts as the first dock and
// selects the 4060 names below.
bool isSecondGraphicsDock()
{
    return vornDeviceInfos::EcDirverReader::instance()->mcuLinkModel == ec::ACCESSORY_GRAPHICS_CIRRA;
}

QString fullModelName()
{
    return isSecondGraphicsDock() ? QStringLiteral("NVIDIA GeForce RTX 5060 Ti") : QStringLiteral("NVIDIA GeForce RTX 4060 Ti");
}

QString shortModelName()
{
    return isSecondGraphicsDock() ? QStringLiteral("5060") : QStringLiteral("4060");
}

// Either card, whatever dock is attached: enabling and disabling act on both.
bool isCardAdapter(const DeviceInfo& adapter)
{
    return adapter.description.contains(QLatin1String("4060")) || adapter.description.contains(QLatin1String("5060"));
}

// An unreadable status counts as not started. enableGpu then tries to enable such a card, while
// disableGpuAndAudio takes it as already dealt with.
bool isStarted(const DeviceInfo& device)
{
    return device.statusReadable && (device.status & vorn::devices::DN_STARTED);
}

// Sends a property change for one device node. The audio functions are switched this way; the card
// itself goes through enableNode and disableNode.
bool requestState(const DeviceInfo& device, bool enable)
{
    vorn::devices::PropertyChange change;
    change.stateChange = enable ? vorn::devices::DICS_ENABLE : vorn::devices::DICS_DISABLE;
    return vorn::devices::deviceManager().changeProperty(device.instanceId, change);
}

// The result may hold no list at all, which callers treat as a failure. An empty list is a valid
// answer meaning that nothing matches.
auto displayAdapters()
{
    return vorn::devices::deviceManager().presentDevices(DeviceClass::DisplayAdapters);
}

auto allDevices()
{
    return vorn::devices::deviceManager().presentDevices(DeviceClass::All);
}

} // namespace

// Searches the display adapters for the full name belonging to the attached dock: 1 when found, 0
// when absent, -1 when the adapters cannot be listed. A card of the other dock's model does not
// count.
int GraphicsAccessoryManager::isGpuDriverInstalled()
{
    const auto adapters = displayAdapters();
    if (!adapters)
        return -1;
    for (const DeviceInfo& adapter : *adapters) {
        qDebug().noquote().nospace() << "GraphicsActive_log & GraphicsDisengaged_log: driverDesc : " << adapter.description;
        if (adapter.description.contains(fullModelName()))
            return 1;
    }
    return 0;
}

// Builds the state byte that reportGpuState sends, or gives -1 when the state cannot be
// determined. Without a driver the byte is PEG_STATE_PRESENT alone; with one it is
// PEG_STATE_PRESENT + 2, and PEG_STATE_STARTED is added when the card runs. Callers must test for
// -1 before using any bits, because -1 has every bit set.
int GraphicsAccessoryManager::getGpuDriverData()
{
    const int installed = isGpuDriverInstalled();
    if (installed != 0 && installed != 1)
        return -1;
    int value = ec::PEG_STATE_PRESENT + 2 * installed;
    if (installed == 1) {
        const auto adapters = displayAdapters();
        if (!adapters)
            return -1;
        // Points into the adapter list, so it must not be used after that list is gone.
        const DeviceInfo* card = nullptr;
        for (const DeviceInfo& adapter : *adapters) {
            const bool knownVendor = adapter.hardwareId.contains(QLatin1String("PCI\\VEN_10DE"))
                || adapter.hardwareId.contains(QLatin1String("PCI\\VEN_1002"));
            if (knownVendor && adapter.description.contains(shortModelName()) && adapter.statusReadable) {
                card = &adapter;
                break;
            }
        }
        // The driver was found a moment ago, but no matching card with a readable status is left.
        // This gives an error rather than a byte that would claim the card is stopped.
        if (!card)
            return -1;
        if (card->status & vorn::devices::DN_STARTED)
            value |= ec::PEG_STATE_STARTED;
    }
    qDebug().nospace() << "GraphicsActive_log & GraphicsDisengaged_log: gpuDriverData is " << value;
    return value;
}

// Enables every matching card that is not running, then its audio function. The result speaks for
// the cards only: -1 when the list or an enable call fails, otherwise 0, even when no card matched
// or the audio step failed.
int GraphicsAccessoryManager::enableGpu()
{
    const auto adapters = displayAdapters();
    if (!adapters)
        return -1;
    bool failed = false;
    for (int index = 0; index < adapters->size(); ++index) {
        const DeviceInfo& adapter = adapters->at(index);
        if (!isCardAdapter(adapter) || isStarted(adapter))
            continue;
        if (vorn::devices::deviceManager().enableNode(adapter.instanceId)) {
            qDebug() << "GraphicsActive_log: Enabled 4060 series GPU at index" << index;
        } else {
            qDebug() << "GraphicsActive_log: Failed to enable 4060 series GPU at index" << index;
            failed = true;
        }
    }
    if (failed)
        return -1;
    // The audio function is looked up only after this wait, in a fresh device list, so that one
    // appearing after the card's start can still be found.
    vorn::timing::sleep(timing::gpuEnableAudioWaitMs);
    switch (setNvidiaAudioEnabled(true)) {
    case 0:
        qDebug() << "GraphicsActive_log: Audio device enabled with GPU.";
        break;
    case 1:
        qDebug() << "GraphicsActive_log: Audio device not found.";
        break;
    default:
        qDebug() << "GraphicsActive_log: Audio enable failed.";
        break;
    }
    return 0;
}

// Stops the cards and then the audio function, listing the adapters anew on each attempt. Success
// needs at least one card handled and an audio result of 0 or 1. For example, if attempt 1 stops
// the card but audio gives -2, attempt 2 finds the card not started, counts it as handled and only
// has the audio left to do. With no matching card, all attempts fail and the result is -1.
int GraphicsAccessoryManager::disableGpuAndAudio()
{
    for (int attempt = 1; attempt <= kDisableAttempts; ++attempt) {
        qDebug() << "GraphicsDisengaged_log: Disable attempt" << attempt << "of" << kDisableAttempts;
        const auto adapters = displayAdapters();
        if (!adapters) {
            qDebug() << "GraphicsDisengaged_log: Failed to get device info set on attempt" << attempt;
            continue;
        }
        int handled = 0;
        for (int index = 0; index < adapters->size(); ++index) {
            const DeviceInfo& adapter = adapters->at(index);
            if (!isCardAdapter(adapter))
                continue;
            // A card that is already down must count as handled, or a retry after an audio failure
            // could never succeed.
            if (!isStarted(adapter)) {
                qDebug() << "GraphicsDisengaged_log: GPU at index" << index << "already not started or status read failed.";
                ++handled;
            } else if (vorn::devices::deviceManager().disableNode(adapter.instanceId)) {
                // Cleared as soon as the card is down, even if the audio step then fails. From
                // here on handleEcAppEvent ignores disengage events.
                gpuActiveStatusFlag = false;
                ++handled;
            } else {
                qDebug() << "GraphicsDisengaged_log: Failed to disable GPU at index" << index;
            }
        }
        if (handled == 0)
            qDebug() << "GraphicsDisengaged_log: GPU disable did not succeed on attempt" << attempt;
        vorn::timing::sleep(timing::gpuDisableAudioWaitMs);
        // No audio function at all is treated as success.
        const int audio = setNvidiaAudioEnabled(false);
        if (handled > 0 && (audio == 0 || audio == 1)) {
            qDebug() << "GraphicsDisengaged_log: Combined GPU+Audio disable succeeded.";
            return 0;
        }
        qDebug() << "GraphicsDisengaged_log: Audio disable failed with code" << audio;
        if (attempt < kDisableAttempts)
            vorn::timing::sleep(timing::gpuDisableRetryWaitMs);
    }
    qDebug() << "GraphicsDisengaged_log: Combined GPU+Audio disable failed after" << kDisableAttempts << "attempts.";
    return -1;
}

// Switches the first device whose description matches and stops there. Gives 0 when done, 1 when
// no such device exists, -1 when the devices cannot be listed and -2 when the change is refused;
// both callers tell 1 apart from the errors.
int GraphicsAccessoryManager::setNvidiaAudioEnabled(bool enable)
{
    const auto devices = allDevices();
    if (!devices) {
        qDebug() << "AudioCtl_log:" << (enable ? "Enable" : "Disable") << "SetupDiGetClassDevs failed";
        return -1;
    }
    for (const DeviceInfo& device : *devices) {
        if (!device.description.contains(kNvidiaAudio, Qt::CaseInsensitive))
            continue;
        if (!requestState(device, enable)) {
            qDebug().noquote() << "AudioCtl_log: Failed to" << (enable ? "enable" : "disable") << device.description;
            return -2;
        }
        qDebug().noquote() << "AudioCtl_log:" << (enable ? "Enabled" : "Disabled") << device.description;
        return 0;
    }
    qDebug() << "AudioCtl_log: NVIDIA High Definition Audio device not found";
    return 1;
}

// Restarts each matching audio device that reports a problem. True means only that the devices
// could be listed: failed restarts are logged and the loop moves on to the next device.
bool GraphicsAccessoryManager::resetHdAudioDevice()
{
    const auto devices = allDevices();
    if (!devices) {
        qDebug() << "Failed to get device information set.";
        return false;
    }
    for (const DeviceInfo& device : *devices) {
        if (!device.description.contains(kHdAudio, Qt::CaseInsensitive))
            continue;
        qDebug().noquote() << "Found device:" << device.description;
        // A device with an unreadable status is left alone, just like one without a problem.
        if (!device.statusReadable || !(device.status & vorn::devices::DN_HAS_PROBLEM)) {
            qDebug() << "High Definition Audio Device is working properly.";
            continue;
        }
        qDebug() << "High Definition Audio Device has a problem, disabling and re-enabling.";
        if (!requestState(device, false)) {
            qDebug() << "High Definition Audio Failed to disable device.";
            continue;
        }
        vorn::timing::sleep(timing::hdAudioResetWaitMs);
        if (requestState(device, true))
            qDebug() << "High Definition Audio Device has been reset.";
        else
            qDebug() << "High Definition Audio Failed to enable device.";
    }
    return true;
}

} // namespace vornAccessoryManager
