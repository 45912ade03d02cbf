/*
 * Condenses the supply folders of sysfs into one power status. read() first gathers the mains
 * "online" values, the battery states and the sum of the charges, then derives the result from
 * them. Nothing is cached, so each call reflects the files at that moment.
 */
#include "power/PowerStatus.h"

#include "sysinfo/SystemRoot.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace vorn::power {

namespace {

using vorn::sysinfo::readTrimmed;

QByteArray attribute(const QDir& supply, const char* name)
{
    return readTrimmed(supply.filePath(QLatin1String(name)));
}

} // namespace

SysfsPowerStatus::SysfsPowerStatus(const QString& root)
    : m_folder(vorn::sysinfo::pathUnderRoot(root, QStringLiteral("/sys/class/power_supply")))
{
}

// Mains adapters decide the AC line; without one, the batteries' own state
// does, and a PC without either runs on mains. Several batteries report
// their mean charge.
std::optional<PowerStatus> SysfsPowerStatus::read() const
{
    const QDir folder(m_folder);
    if (!QFileInfo(m_folder).isDir() || !folder.isReadable())
        return std::nullopt;

    QList<QByteArray> mainsOnline, batteryStates;
    int capacitySum = 0, capacities = 0;
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir supply(folder.filePath(name));
        const QByteArray type = attribute(supply, "type");
        // Supplies that are neither "Mains" nor "Battery" are ignored and do not affect the AC
        // line.
        if (type == "Mains") {
            mainsOnline.append(attribute(supply, "online"));
            continue;
        }
        // Batteries of mice and keyboards (scope "Device") are no system battery.
        if (type != "Battery" || attribute(supply, "scope") == "Device" || attribute(supply, "present") == "0")
            continue;
        batteryStates.append(attribute(supply, "status"));
        bool ok = false;
        const int capacity = attribute(supply, "capacity").toInt(&ok);
        // A battery whose charge does not parse still counts as present but stays out of the mean.
        if (ok) {
            capacitySum += qBound(0, capacity, 100);
            ++capacities;
        }
    }

    PowerStatus status;
    // One adapter online is enough: "0" and "1" together give 1. With no adapter, a discharging
    // battery outweighs one that is charging, and a state that matches none of those listed gives
    // unknown.
    if (!mainsOnline.isEmpty())
        status.acLineStatus = mainsOnline.contains("1") ? 1 : mainsOnline.contains("0") ? 0 : PowerStatus::unknown;
    else if (batteryStates.contains("Discharging"))
        status.acLineStatus = 0;
    else if (batteryStates.contains("Charging") || batteryStates.contains("Full")
             || batteryStates.contains("Not charging"))
        status.acLineStatus = 1;
    else
        status.acLineStatus = batteryStates.isEmpty() ? 1 : PowerStatus::unknown;
    // Without a system battery the defaults stay, 128 for the flag and 255 for the charge.
    if (!batteryStates.isEmpty()) {
        status.batteryFlag = batteryStates.contains("Charging") ? PowerStatus::charging : 0;
        // The check avoids dividing by zero when no charge was readable. Charges of 80 and 55 sum
        // to 135, and 67.5 rounds to 68.
        if (capacities > 0)
            status.batteryLifePercent = int(std::lround(double(capacitySum) / capacities));
    }
    return status;
}

} // namespace vorn::power
