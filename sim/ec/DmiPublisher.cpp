#include "ec/DmiPublisher.h"

#include "ec/FirmwareImage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace vorn::ecsim {

bool DmiPublisher::publish(const EcModel& model, std::string& error)
{
    return update("bios_version", biosVersion(model.pc()), m_bios, error)
        && update("ec_firmware_release", releaseText(runningVersion(model.flashMode().ram)), m_release, error);
}

bool DmiPublisher::update(const char* name, const std::string& value, std::optional<std::string>& written,
                          std::string& error)
{
    if (written == value)
        return true;
    const std::string path = m_folder + "/" + name;
    const std::string scratch = path + ".new";
    std::ofstream file(scratch, std::ios::trunc);
    file << value << "\n";
    file.close();
    if (!file || std::rename(scratch.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    written = value;
    return true;
}

} // namespace vorn::ecsim
