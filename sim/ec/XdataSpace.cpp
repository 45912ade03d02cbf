#include "ec/XdataSpace.h"

#include "ec/ApplicationCommands.h"
#include "ecmap/EcRegisterMap.h"

#include <algorithm>

namespace vorn::ecsim {

namespace ec = vornDeviceInfos::ec;

namespace {

constexpr std::size_t kXdataSize = 0x10000;

bool isReadBack(std::uint16_t address)
{
    return address == ec::EC_POWERMODE_PL1_CHECK || address == ec::EC_POWERMODE_PL2_CHECK
        || address == ec::EC_POWERMODE_PL4_CHECK;
}

// The link and what the linked accessory reports.
bool isAccessoryRegister(std::uint16_t address)
{
    switch (address) {
    case ec::XEC_MCU_LINK_STATUS:
    case ec::XEC_MCU_VER0:
    case ec::XEC_MCU_VER1:
    case ec::XEC_MCU_VER2:
    case ec::XEC_MCU_LINK_MODEL:
    case ec::XEC_MCU_HW_VER:
    case ec::XEC_ZUNO_CHARGING_STATUS:
    case ec::XEC_ZUNO_BATTERY_NUM:
        return true;
    default:
        return false;
    }
}

// Registers the EC fills itself: a host write leaves them as they are.
bool isReadOnlyForHost(std::uint16_t address)
{
    switch (address) {
    case ec::XEC_APP_EVENT_DATA:
    case ec::XEC_POWER_SUPPLY_MODE:
    case ec::XEC_BATTERY_NUM:
    case ec::XEC_CHARGING_STATUS:
        return true;
    default:
        return isReadBack(address) || isAccessoryRegister(address);
    }
}

} // namespace

XdataSpace::XdataSpace(const EcKnobs& knobs, EcObservation& observation)
    : m_knobs(knobs)
    , m_observation(observation)
    , m_raw(kXdataSize)
    , m_eeprom(knobs)
{
}

void XdataSpace::reset()
{
    std::fill(m_raw.begin(), m_raw.end(), 0);
    m_eeprom.reset();
    m_accessories.clear();
    m_attached = 0;
    m_linkStatus = 0;
    m_event = {};
    m_queuedEvents.clear();
    m_appCommand = 0;
    m_appCommandBusyReads = 0;
    m_hasPreset = false;
}

bool XdataSpace::isPlainStorage(std::uint16_t address)
{
    switch (address) {
    case ec::XEC_APP_EVENT:
    case ec::XEC_APP_EVENT_DATA:
    case ec::XEC_APP_CMD:
    case ec::XEC_POWER_MODE:
        return false;
    default:
        return !isReadBack(address) && !isAccessoryRegister(address) && !EepromWindow::owns(address);
    }
}

std::uint8_t XdataSpace::hostRead(std::uint16_t address)
{
    if (address == ec::XEC_APP_CMD && m_appCommand != 0) {
        // The code shows for the configured number of reads, then the command is done.
        if (m_appCommandBusyReads == 0)
            m_appCommand = 0;
        else if (m_appCommandBusyReads > 0)
            --m_appCommandBusyReads;
        return m_appCommand;
    }
    if (EepromWindow::owns(address))
        return m_eeprom.hostRead(address);
    return peek(address);
}

void XdataSpace::hostWrite(std::uint16_t address, std::uint8_t value)
{
    if (isReadOnlyForHost(address))
        return;
    if (EepromWindow::owns(address)) {
        m_eeprom.hostWrite(address, value);
        return;
    }
    switch (address) {
    case ec::XEC_APP_EVENT:
        if (value == 0) {
            m_event.code = 0;
            if (!m_queuedEvents.empty()) {
                m_event = m_queuedEvents.front();
                m_queuedEvents.pop_front();
            }
        }
        return;
    case ec::EC_POWERMODE_PL_CTRL:
        if (!m_knobs.controlStuck)
            m_raw[address] = value;
        return;
    case ec::XEC_APP_CMD:
        if (value != 0)
            runApplicationCommand(value);
        m_appCommand = value;
        m_appCommandBusyReads = m_knobs.commandBusyReads;
        return;
    case ec::XEC_POWER_MODE:
        if (m_hasPreset
            && (value == ec::POWER_MODE_BALANCE || value == ec::POWER_MODE_LOW
                || value == ec::POWER_MODE_HIGH))
            m_raw[address] = value;
        return;
    case ec::XEC_MCU_UPDATE_CTRL:
        m_observation.updateControlWrites.add(value);
        m_raw[address] = value;
        return;
    default:
        m_raw[address] = value;
        return;
    }
}

std::uint8_t XdataSpace::peek(std::uint16_t address) const
{
    if (EepromWindow::owns(address))
        return m_eeprom.peek(address);
    if (isReadBack(address))
        return readBack(static_cast<std::uint16_t>(address - 3)); // each sits three above its limit
    const AccessoryState* accessory = attachedAccessory();
    switch (address) {
    case ec::XEC_APP_EVENT: return m_event.code;
    case ec::XEC_APP_EVENT_DATA: return m_event.data;
    case ec::XEC_APP_CMD: return m_appCommand;
    case ec::XEC_MCU_LINK_STATUS: return m_linkStatus;
    case ec::XEC_MCU_LINK_MODEL: return m_attached;
    case ec::XEC_MCU_VER0: return accessory ? accessory->version0 : 0;
    case ec::XEC_MCU_VER1: return accessory ? accessory->version1 : 0;
    case ec::XEC_MCU_VER2: return accessory ? accessory->version2 : 0;
    case ec::XEC_MCU_HW_VER: return accessory ? accessory->hardwareVersion : 0;
    case ec::XEC_ZUNO_CHARGING_STATUS: return accessory ? accessory->chargingStatus : 0;
    case ec::XEC_ZUNO_BATTERY_NUM: return accessory ? accessory->batteryLevel : 0;
    default: return m_raw[address];
    }
}

bool XdataSpace::poke(std::uint16_t address, std::uint8_t value)
{
    if (isReadBack(address))
        return false;
    if (EepromWindow::owns(address)) {
        m_eeprom.poke(address, value);
        return true;
    }
    switch (address) {
    case ec::XEC_APP_EVENT: m_event.code = value; return true;
    case ec::XEC_APP_EVENT_DATA: m_event.data = value; return true;
    case ec::XEC_APP_CMD:
        m_appCommand = value;
        m_appCommandBusyReads = m_knobs.commandBusyReads;
        return true;
    case ec::XEC_MCU_LINK_STATUS: m_linkStatus = value; return true;
    case ec::XEC_MCU_LINK_MODEL:
        m_attached = value;
        m_accessories[value];
        return true;
    default:
        return pokeAccessory(address, value);
    }
}

bool XdataSpace::pokeAccessory(std::uint16_t address, std::uint8_t value)
{
    AccessoryState* accessory = attachedAccessory();
    std::uint8_t* field = nullptr;
    switch (address) {
    case ec::XEC_MCU_VER0: field = accessory ? &accessory->version0 : nullptr; break;
    case ec::XEC_MCU_VER1: field = accessory ? &accessory->version1 : nullptr; break;
    case ec::XEC_MCU_VER2: field = accessory ? &accessory->version2 : nullptr; break;
    case ec::XEC_MCU_HW_VER: field = accessory ? &accessory->hardwareVersion : nullptr; break;
    case ec::XEC_ZUNO_CHARGING_STATUS: field = accessory ? &accessory->chargingStatus : nullptr; break;
    case ec::XEC_ZUNO_BATTERY_NUM: field = accessory ? &accessory->batteryLevel : nullptr; break;
    default:
        m_raw[address] = value;
        return true;
    }
    // Without an accessory these registers have no owner to keep the value.
    if (!field)
        return false;
    *field = value;
    return true;
}

void XdataSpace::attach(std::uint8_t code)
{
    m_attached = code;
    m_accessories[code];
    m_linkStatus = ec::MCU_LINK_LINKED;
}

void XdataSpace::detach()
{
    m_attached = 0;
    m_linkStatus = 0;
}

void XdataSpace::queueEvent(std::uint8_t code, std::uint8_t data)
{
    if (m_event.code == 0)
        m_event = {code, data};
    else
        m_queuedEvents.push_back({code, data});
}

void XdataSpace::setPreset(bool present, std::uint8_t value)
{
    m_hasPreset = present;
    m_raw[ec::XEC_POWER_MODE] = present ? value : 0;
}

AccessoryState* XdataSpace::attachedAccessory()
{
    if (m_attached == 0)
        return nullptr;
    return &m_accessories[m_attached];
}

const AccessoryState* XdataSpace::attachedAccessory() const
{
    const auto it = m_accessories.find(m_attached);
    return m_attached == 0 || it == m_accessories.end() ? nullptr : &it->second;
}

std::uint8_t XdataSpace::readBack(std::uint16_t limitAddress) const
{
    const int applied = m_raw[limitAddress] + m_knobs.powerLimitOffset;
    return static_cast<std::uint8_t>(std::clamp(applied, 0, 255));
}

void XdataSpace::runApplicationCommand(std::uint8_t code)
{
    CommandData data;
    std::copy_n(m_raw.begin() + ec::XEC_APP_CMD_DATA0, data.size(), data.begin());
    vorn::ecsim::runApplicationCommand(code, data, {m_attached, attachedAccessory()}, m_observation);
    std::copy(data.begin(), data.end(), m_raw.begin() + ec::XEC_APP_CMD_DATA0);
}

} // namespace vorn::ecsim
