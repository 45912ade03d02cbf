#pragma once
// The system power status as the control centre reads it: the AC line status,
// the battery flag and the remaining charge, from /sys/class/power_supply
// below a root.

#include <QString>

#include <optional>

namespace vorn::power {

struct PowerStatus {
    static constexpr int unknown = 255;
    static constexpr int noSystemBattery = 128;
    static constexpr int charging = 8;

    int acLineStatus = unknown;       // 0 off line, 1 on line, 255 unknown
    int batteryFlag = noSystemBattery; // 128 without a system battery
    int batteryLifePercent = unknown;  // 0..100, 255 unknown
};

class SysfsPowerStatus {
public:
    explicit SysfsPowerStatus(const QString& root);

    // None when the power-supply class cannot be read at all.
    std::optional<PowerStatus> read() const;

private:
    QString m_folder;
};

} // namespace vorn::power
