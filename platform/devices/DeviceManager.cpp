/*
 * Gives callers one shared device back end, chosen from the settings on the first request and
 * passed over while setDeviceManager has another installed.
 */
#include "devices/DeviceManager.h"
#include "devices/JsonDeviceTree.h"
#include "devices/SysfsDeviceTree.h"

#include "replaceable/Replaceable.h"
#include "settings/InstallationSettings.h"

#include <memory>

namespace vorn::devices {

namespace {

vorn::Replaceable<DeviceManager> installed;

std::unique_ptr<DeviceManager> ownDeviceManager()
{
    if (vorn::settings::value(QStringLiteral("DEVICES")) == QLatin1String("sysfs")) {
        return std::make_unique<SysfsDeviceTree>(vorn::settings::value(QStringLiteral("SYSFS_ROOT"), QStringLiteral("/sys")),
                                                 vorn::settings::isOn(QStringLiteral("DEVICE_CONTROL")));
    }
    const QString treeFile = vorn::settings::value(QStringLiteral("DEVICE_TREE"));
    return treeFile.isEmpty() ? std::make_unique<JsonDeviceTree>() : JsonDeviceTree::fromFile(treeFile);
}

} // namespace

DeviceManager& deviceManager()
{
    // Built on the first call even when a replacement is installed, and kept until the program
    // ends, so a later change of these settings has no effect.
    static const std::unique_ptr<DeviceManager> own = ownDeviceManager();
    return installed.orElse(*own);
}

void setDeviceManager(DeviceManager* manager)
{
    installed.replace(manager);
}

} // namespace vorn::devices
