#pragma once
// What the simulated PC's BIOS publishes of itself and of the EC, as the
// kernel does under /sys/class/dmi/id: "bios_version" and
// "ec_firmware_release" ("MAJOR.MINOR"), each a line in a file of the folder
// given. A file is replaced whole, so that a reader never sees half of it.

#include "ec/EcModel.h"

#include <optional>
#include <string>

namespace vorn::ecsim {

class DmiPublisher {
public:
    explicit DmiPublisher(std::string folder) : m_folder(std::move(folder)) {}

    // Writes what changed since the last call; false with the reason when a
    // file could not be written.
    bool publish(const EcModel& model, std::string& error);

private:
    // The file's value unless it already holds it.
    bool update(const char* name, const std::string& value, std::optional<std::string>& written,
                std::string& error);

    std::string m_folder;
    std::optional<std::string> m_bios;
    std::optional<std::string> m_release;
};

} // namespace vorn::ecsim
