#pragma once
// The simulated PC's battery and power adapter as the operating system sees
// them, under /sys/class/power_supply: the battery "BAT0" and the adapter
// "AC" of the folder given, the same battery as the EC's (its level, and its
// charging bit, which says that the adapter is plugged in).

#include "ec/EcModel.h"
#include "ec/PublishedFiles.h"

#include <string>

namespace vorn::ecsim {

class PowerSupplyPublisher {
public:
    explicit PowerSupplyPublisher(const std::string& folder);

    // Writes what changed since the last call; false with the reason when a
    // folder or file could not be made.
    bool publish(const EcModel& model, std::string& error);

private:
    std::string m_folder;
    PublishedFiles m_files;
};

} // namespace vorn::ecsim
