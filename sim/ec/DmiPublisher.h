#pragma once
// What the simulated PC's BIOS publishes of itself and of the EC, as the
// kernel does under /sys/class/dmi/id: "bios_version" and
// "ec_firmware_release" ("MAJOR.MINOR"), each a line in a file of the folder
// given.

#include "ec/EcModel.h"
#include "ec/PublishedFiles.h"

#include <string>

namespace vorn::ecsim {

class DmiPublisher {
public:
    explicit DmiPublisher(std::string folder) : m_files(std::move(folder)) {}

    // Writes what changed since the last call; false with the reason when a
    // file could not be written.
    bool publish(const EcModel& model, std::string& error);

private:
    PublishedFiles m_files;
};

} // namespace vorn::ecsim
