/*
 * Derives both texts from the model on each call; when the BIOS version cannot be written, the EC
 * release is not tried.
 */
#include "ec/DmiPublisher.h"

#include "ec/FirmwareImage.h"

namespace vorn::ecsim {

bool DmiPublisher::publish(const EcModel& model, std::string& error)
{
    return m_files.update("bios_version", biosVersion(model.pc()), error)
        && m_files.update("ec_firmware_release", releaseText(runningVersion(model.flashMode().ram)), error);
}

} // namespace vorn::ecsim
