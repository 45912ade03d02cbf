/*
 * Turns the EC's battery level and charging bit into a small tree of power supply files, rewriting
 * those whose value changed.
 */
#include "ec/PowerSupplyPublisher.h"

#include "ecmap/EcRegisterMap.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace vorn::ecsim {

namespace ec = vornDeviceInfos::ec;

namespace {

bool madeFolder(const std::string& path, std::string& error)
{
    if (::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST)
        return true;
    error = "cannot make " + path + ": " + std::strerror(errno);
    return false;
}

} // namespace

PowerSupplyPublisher::PowerSupplyPublisher(const std::string& folder)
    : m_folder(folder)
    , m_files(folder)
{
}

// The folders come first because the files are written inside them, and they are checked again on
// each call. The chain stops at the first failure, leaving its reason in error; files already
// written stay, and the next call takes up the rest.
bool PowerSupplyPublisher::publish(const EcModel& model, std::string& error)
{
    const bool plugged = model.xdata().peek(ec::XEC_CHARGING_STATUS) & ec::CHARGING_BIT;
    const std::string level = std::to_string(model.xdata().peek(ec::XEC_BATTERY_NUM));
    return madeFolder(m_folder + "/BAT0", error) && madeFolder(m_folder + "/AC", error)
        && m_files.update("BAT0/type", "Battery", error) && m_files.update("BAT0/present", "1", error)
        && m_files.update("BAT0/capacity", level, error)
        && m_files.update("BAT0/status", plugged ? "Charging" : "Discharging", error)
        && m_files.update("AC/type", "Mains", error) && m_files.update("AC/online", plugged ? "1" : "0", error);
}

} // namespace vorn::ecsim
