/*
 * Writes a small sysfs tree of power supplies for each case and compares the line status, battery
 * flag and charge that SysfsPowerStatus reads from it with the expected numbers. A last test
 * leaves the power supply class out, which must give no status at all.
 */
#include "power/PowerStatus.h"
#include "support/TempInstallation.h"

#include <QDir>
#include <gtest/gtest.h>

using vorn::power::PowerStatus;
using vorn::power::SysfsPowerStatus;

namespace {

// One folder below sys/class/power_supply, with a file for each attribute. An attribute left out
// of the list has no file.
struct Supply {
    const char* name;
    QList<QPair<const char*, const char*>> attributes;
};

struct Case {
    const char* what;
    QList<Supply> supplies;
    int acLineStatus;
    int batteryFlag;
    int batteryLifePercent;
};

} // namespace

TEST(SysfsPowerStatus, ReadsTheLineStatusBatteryFlagAndChargeOfTheSupplies)
{
    const Supply mainsOn{"AC", {{"type", "Mains"}, {"online", "1"}}};
    const Supply mainsOff{"AC", {{"type", "Mains"}, {"online", "0"}}};
    const Supply charging{"BAT0", {{"type", "Battery"}, {"status", "Charging"}, {"capacity", "57"}}};
    const Supply discharging{"BAT0", {{"type", "Battery"}, {"status", "Discharging"}, {"capacity", "81"}}};
    const Supply second{"BAT1", {{"type", "Battery"}, {"status", "Discharging"}, {"capacity", "40"}}};
    // The scope marks a battery inside a peripheral, so its 5 percent must not show up as the
    // system's charge.
    const Supply mouse{"hidpp_battery_0", {{"type", "Battery"}, {"scope", "Device"}, {"capacity", "5"}}};
    // With present at 0 the slot is empty: the result is flag 128 and charge 255, not a battery at
    // 0 percent.
    const Supply absent{"BAT2", {{"type", "Battery"}, {"present", "0"}, {"capacity", "0"}}};
    const Supply noCapacity{"BAT0", {{"type", "Battery"}, {"status", "Unknown"}}};
    const Supply full{"BAT0", {{"type", "Battery"}, {"status", "Full"}, {"capacity", "100"}}};
    const Supply mainsUnreadable{"AC", {{"type", "Mains"}}};

    // Without a mains entry the battery's status decides the line: Discharging gives 0, Full gives
    // 1, Unknown gives 255. The mean of 81 and 40 is 60.5, expected as 61.
    const Case cases[] = {
        {"desktop without supplies", {}, 1, 128, 255},
        {"mains only", {mainsOn}, 1, 128, 255},
        {"on mains, charging", {mainsOn, charging}, 1, 8, 57},
        {"adapter removed", {mainsOff, discharging}, 0, 0, 81},
        {"no mains entry, discharging", {discharging}, 0, 0, 81},
        {"two batteries: the mean", {mainsOff, discharging, second}, 0, 0, 61},
        {"a mouse battery is no system battery", {mainsOn, mouse}, 1, 128, 255},
        {"an absent battery", {mainsOn, absent}, 1, 128, 255},
        {"battery state and charge unknown", {noCapacity}, 255, 0, 255},
        {"no mains entry, full", {full}, 1, 0, 100},
        {"mains state unreadable", {mainsUnreadable, discharging}, 255, 0, 81},
    };
    for (const Case& c : cases) {
        // A new root for each case, since a BAT0 left from an earlier row would change the next
        // result.
        vorn::test::TempInstallation root;
        // Made even when the case has no supplies: an empty class means a desktop, a missing one
        // means no status.
        QDir().mkpath(root.filePath("sys/class/power_supply"));
        for (const Supply& supply : c.supplies) {
            for (const auto& [attribute, value] : supply.attributes)
                root.writeFile(QStringLiteral("sys/class/power_supply/%1/%2").arg(supply.name, attribute),
                               QByteArray(value) + "\n");
        }
        const std::optional<PowerStatus> status = SysfsPowerStatus(root.path()).read();
        ASSERT_TRUE(status) << c.what;
        EXPECT_EQ(status->acLineStatus, c.acLineStatus) << c.what;
        EXPECT_EQ(status->batteryFlag, c.batteryFlag) << c.what;
        EXPECT_EQ(status->batteryLifePercent, c.batteryLifePercent) << c.what;
    }
}

TEST(SysfsPowerStatus, WithoutThePowerSupplyClassTheStatusCannotBeRead)
{
    vorn::test::TempInstallation root;
    EXPECT_FALSE(SysfsPowerStatus(root.path()).read());
}
