/*
 * Decides for an xdata address whether an access reaches the raw array or state kept elsewhere:
 * the EEPROM window, the current event, the application command or the attached accessory.
 * hostRead and hostWrite apply the host's rules and side effects, while peek and poke go around
 * them; hostRead falls back to peek where reading changes nothing. The state lives in the
 * XdataState passed in, and reset clears it. Application commands take their input from raw and
 * leave their results there.
 */
#include "ec/XdataSpace.h"

#include "ec/ApplicationCommands.h"
#include "ecmap/EcRegisterMap.h"

#include <algorithm>

namespace vorn::ecsim {

namespace ec = vornDeviceInfos::ec;

namespace {

// These registers store nothing: peek computes them from their limit, and both hostWrite and poke
// turn a write away.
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

// Keeps references to the state, the knobs and the observation, so all three must outlive this
// object.
XdataSpace::XdataSpace(XdataState& state, const EcKnobs& knobs, EcObservation& observation)
    : m_state(state)
    , m_knobs(knobs)
    , m_observation(observation)
    , m_eeprom(state.eeprom, knobs)
{
}

void XdataSpace::reset()
{
    m_state.raw.fill(0);
    m_eeprom.reset();
    m_state.accessories.fill(AccessoryState{});
    m_state.knownAccessories.fill(false);
    m_state.attached = 0;
    m_state.linkStatus = 0;
    m_state.event = {};
    m_state.queuedEvents.clear();
    m_state.appCommand = 0;
    m_state.appCommandBusyReads = 0;
    m_state.hasPreset = false;
}

// Asking for an accessory is enough to mark it as seen, and it then appears in accessories(). The
// code is one byte, so it cannot pass the end of the 256 entries.
AccessoryState& XdataSpace::accessory(std::uint8_t code)
{
    m_state.knownAccessories[code] = true;
    return m_state.accessories[code];
}

std::map<std::uint8_t, AccessoryState> XdataSpace::accessories() const
{
    std::map<std::uint8_t, AccessoryState> seen;
    for (std::size_t code = 0; code < m_state.accessories.size(); ++code) {
        if (m_state.knownAccessories[code])
            seen.emplace(static_cast<std::uint8_t>(code), m_state.accessories[code]);
    }
    return seen;
}

std::vector<AppEvent> XdataSpace::queuedEvents() const
{
    std::vector<AppEvent> events;
    for (std::size_t i = 0; i < m_state.queuedEvents.size(); ++i)
        events.push_back(m_state.queuedEvents[i]);
    return events;
}

bool XdataSpace::isPlainStorage(std::uint16_t address)
{
    switch (address) {
    case ec::XEC_APP_EVENT:
    case ec::XEC_APP_EVENT_DATA:
    case ec::XEC_APP_CMD:
    // Its value does sit in raw, but it belongs together with hasPreset, which a bytewise restore
    // would not set.
    case ec::XEC_POWER_MODE:
        return false;
    default:
        return !isReadBack(address) && !isAccessoryRegister(address) && !EepromWindow::owns(address);
    }
}

std::uint8_t XdataSpace::hostRead(std::uint16_t address)
{
    // With appCommandBusyReads at 2, two reads still return the code while the count falls to 0;
    // the third clears the command and returns 0. A negative count matches neither branch, so
    // reads never finish the command.
    if (address == ec::XEC_APP_CMD && m_state.appCommand != 0) {
        // The code shows for the configured number of reads, then the command is done.
        if (m_state.appCommandBusyReads == 0)
            m_state.appCommand = 0;
        else if (m_state.appCommandBusyReads > 0)
            --m_state.appCommandBusyReads;
        return m_state.appCommand;
    }
    if (EepromWindow::owns(address))
        return m_eeprom.hostRead(address);
    return peek(address);
}

void XdataSpace::hostWrite(std::uint16_t address, std::uint8_t value)
{
    // Without this return, a register such as XEC_BATTERY_NUM would reach the default case and
    // take the host's value.
    if (isReadOnlyForHost(address))
        return;
    if (EepromWindow::owns(address)) {
        m_eeprom.hostWrite(address, value);
        return;
    }
    switch (address) {
    case ec::XEC_APP_EVENT:
        // Writing zero acknowledges the event. With one event shown and two queued, the first
        // queued one appears at once and one stays in the queue. With an empty queue only the code
        // is cleared and the data byte keeps its last value. Other values are ignored.
        if (value == 0) {
            m_state.event.code = 0;
            if (!m_state.queuedEvents.empty()) {
                m_state.event = m_state.queuedEvents.front();
                m_state.queuedEvents.pop_front();
            }
        }
        return;
    case ec::EC_POWERMODE_PL_CTRL:
        // A stuck control drops the write silently and the register keeps its earlier value.
        if (!m_knobs.controlStuck)
            m_state.raw[address] = value;
        return;
    case ec::XEC_APP_CMD:
        // The command runs in full before its code is stored, so the results are in raw by the
        // first read that shows it busy. The busy count only delays when the host sees it
        // finished.
        if (value != 0)
            runApplicationCommand(value);
        m_state.appCommand = value;
        m_state.appCommandBusyReads = m_knobs.commandBusyReads;
        return;
    case ec::XEC_POWER_MODE:
        // Without a preset, or with a value other than these three modes, the old mode stays.
        if (m_state.hasPreset
            && (value == ec::POWER_MODE_BALANCE || value == ec::POWER_MODE_LOW
                || value == ec::POWER_MODE_HIGH))
            m_state.raw[address] = value;
        return;
    case ec::XEC_MCU_UPDATE_CTRL:
        m_observation.updateControlWrites.add(value);
        m_state.raw[address] = value;
        return;
    default:
        m_state.raw[address] = value;
        return;
    }
}

std::uint8_t XdataSpace::peek(std::uint16_t address) const
{
    if (EepromWindow::owns(address))
        return m_eeprom.peek(address);
    if (isReadBack(address))
        return readBack(static_cast<std::uint16_t>(address - 3)); // each sits three above its limit
    // Null makes the accessory's version, hardware, charging and battery registers read 0; link
    // status and model come from the state itself.
    const AccessoryState* accessory = attachedAccessory();
    switch (address) {
    case ec::XEC_APP_EVENT: return m_state.event.code;
    case ec::XEC_APP_EVENT_DATA: return m_state.event.data;
    case ec::XEC_APP_CMD: return m_state.appCommand;
    case ec::XEC_MCU_LINK_STATUS: return m_state.linkStatus;
    case ec::XEC_MCU_LINK_MODEL: return m_state.attached;
    case ec::XEC_MCU_VER0: return accessory ? accessory->version0 : 0;
    case ec::XEC_MCU_VER1: return accessory ? accessory->version1 : 0;
    case ec::XEC_MCU_VER2: return accessory ? accessory->version2 : 0;
    case ec::XEC_MCU_HW_VER: return accessory ? accessory->hardwareVersion : 0;
    case ec::XEC_ZUNO_CHARGING_STATUS: return accessory ? accessory->chargingStatus : 0;
    case ec::XEC_ZUNO_BATTERY_NUM: return accessory ? accessory->batteryLevel : 0;
    default: return m_state.raw[address];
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
    case ec::XEC_APP_EVENT: m_state.event.code = value; return true;
    case ec::XEC_APP_EVENT_DATA: m_state.event.data = value; return true;
    // Shows the command as pending without running it.
    case ec::XEC_APP_CMD:
        m_state.appCommand = value;
        m_state.appCommandBusyReads = m_knobs.commandBusyReads;
        return true;
    case ec::XEC_MCU_LINK_STATUS: m_state.linkStatus = value; return true;
    case ec::XEC_MCU_LINK_MODEL:
        m_state.attached = value;
        // Called to mark the code as seen; peek treats an attached but unseen code as no
        // accessory.
        accessory(value);
        return true;
    default:
        return pokeAccessory(address, value);
    }
}

// The value goes into the attached accessory's own entry, so it stays with that accessory: set
// version0 while code 7 is attached, attach 9, and 7's value shows again once 7 is back.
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
        m_state.raw[address] = value;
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
    m_state.attached = code;
    accessory(code);
    m_state.linkStatus = ec::MCU_LINK_LINKED;
}

// Only the link ends. The accessory's entry and its seen mark stay, so attaching it again brings
// its values back.
void XdataSpace::detach()
{
    m_state.attached = 0;
    m_state.linkStatus = 0;
}

bool XdataSpace::queueEvent(std::uint8_t code, std::uint8_t data)
{
    // The shown event is held outside the queue; a code of 0 means the register is clear. Queued
    // events move up when the host writes zero.
    if (m_state.event.code != 0)
        return m_state.queuedEvents.push_back({code, data});
    m_state.event = {code, data};
    return true;
}

void XdataSpace::setPreset(bool present, std::uint8_t value)
{
    m_state.hasPreset = present;
    // Goes straight to raw, past the mode check in hostWrite.
    m_state.raw[ec::XEC_POWER_MODE] = present ? value : 0;
}

AccessoryState* XdataSpace::attachedAccessory()
{
    if (m_state.attached == 0)
        return nullptr;
    // Marks the code as seen on the way. The const overload cannot change the state and returns
    // null for an unseen code instead.
    return &accessory(m_state.attached);
}

const AccessoryState* XdataSpace::attachedAccessory() const
{
    const std::uint8_t code = m_state.attached;
    return code == 0 || !m_state.knownAccessories[code] ? nullptr : &m_state.accessories[code];
}

std::uint8_t XdataSpace::readBack(std::uint16_t limitAddress) const
{
    // The sum is an int so that it can leave the byte range before clamping: 250 + 10 gives 255
    // rather than wrapping to 4, and 5 - 10 gives 0.
    const int applied = m_state.raw[limitAddress] + m_knobs.powerLimitOffset;
    return static_cast<std::uint8_t>(std::clamp(applied, 0, 255));
}

void XdataSpace::runApplicationCommand(std::uint8_t code)
{
    CommandData data;
    std::copy_n(m_state.raw.begin() + ec::XEC_APP_CMD_DATA0, data.size(), data.begin());
    // The qualified name is needed, as the plain one would find this member. The command works on
    // a copy of the data registers, which is written back afterwards.
    vorn::ecsim::runApplicationCommand(code, data, {m_state.attached, attachedAccessory()}, m_observation);
    std::copy(data.begin(), data.end(), m_state.raw.begin() + ec::XEC_APP_CMD_DATA0);
}

} // namespace vorn::ecsim
