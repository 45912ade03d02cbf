#pragma once
// The EC's 64 KiB extended data space with the register semantics the
// service relies on: events that queue and clear, power limits with their
// read-back, application commands that run and complete, the EEPROM window,
// the accessory link and the values of the attached accessory. Registers
// without a meaning of their own are plain storage.

#include "ec/AccessoryState.h"
#include "ec/EcKnobs.h"
#include "ec/EcObservation.h"
#include "ec/EepromWindow.h"

#include "ec/FixedQueue.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace vorn::ecsim {

struct AppEvent {
    std::uint8_t code = 0;
    std::uint8_t data = 0;
};

struct XdataState {
    std::array<std::uint8_t, 0x10000> raw;
    EepromState eeprom;
    std::array<AccessoryState, 256> accessories; // by accessory code
    std::array<bool, 256> knownAccessories;       // those the EC has seen
    std::uint8_t attached;
    std::uint8_t linkStatus;
    AppEvent event;
    FixedQueue<AppEvent, 1024> queuedEvents;
    std::uint8_t appCommand;
    int appCommandBusyReads;
    bool hasPreset;
};

class XdataSpace {
public:
    XdataSpace(XdataState& state, const EcKnobs& knobs, EcObservation& observation);

    // The host's view through the xdata commands, with every side effect.
    std::uint8_t hostRead(std::uint16_t address);
    void hostWrite(std::uint16_t address, std::uint8_t value);

    // The scenario's view: the value a register holds, without side effects.
    std::uint8_t peek(std::uint16_t address) const;
    // Sets what a register shows; false for a read-back register, whose value
    // follows its limit.
    bool poke(std::uint16_t address, std::uint8_t value);
    // Whether the register is plain storage (saved and restored byte for byte).
    static bool isPlainStorage(std::uint16_t address);

    void attach(std::uint8_t code);
    void detach();
    std::uint8_t attachedCode() const { return m_state.attached; }
    // The accessory, seen by the EC from now on.
    AccessoryState& accessory(std::uint8_t code);
    // What an accessory keeps; the state of a new one when it was never seen.
    AccessoryState accessoryState(std::uint8_t code) const
    {
        return m_state.knownAccessories[code] ? m_state.accessories[code] : AccessoryState{};
    }
    // Every accessory the EC has seen, by code.
    std::map<std::uint8_t, AccessoryState> accessories() const;

    // An event appears at once when the register is clear, else after the ones
    // before it; false when the queue is full.
    bool queueEvent(std::uint8_t code, std::uint8_t data);
    AppEvent currentEvent() const { return m_state.event; }
    std::vector<AppEvent> queuedEvents() const;

    // The product power-mode preset; without one the EC ignores writes to it.
    void setPreset(bool present, std::uint8_t value);
    bool hasPreset() const { return m_state.hasPreset; }

    EepromWindow& eeprom() { return m_eeprom; }
    const EepromWindow& eeprom() const { return m_eeprom; }

    void reset();

private:
    AccessoryState* attachedAccessory();
    const AccessoryState* attachedAccessory() const;
    std::uint8_t readBack(std::uint16_t limitAddress) const;
    void runApplicationCommand(std::uint8_t code);
    bool pokeAccessory(std::uint16_t address, std::uint8_t value);

    XdataState& m_state;
    const EcKnobs& m_knobs;
    EcObservation& m_observation;
    EepromWindow m_eeprom;
};

} // namespace vorn::ecsim
