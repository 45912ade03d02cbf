#pragma once
// One simulated embedded controller: its host interface on the two ports, the
// xdata space behind the xdata commands, the fault knobs and what it observed.
// Not thread-safe: whoever shares it serialises the calls.

#include "ec/EcCommandProtocol.h"
#include "ec/EcKnobs.h"
#include "ec/EcObservation.h"
#include "ec/HostInterface.h"
#include "ec/XdataCommands.h"
#include "ec/XdataSpace.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vorn::ecsim {

class EcModel {
public:
    EcModel();
    EcModel(const EcModel&) = delete;
    EcModel& operator=(const EcModel&) = delete;

    std::uint8_t readPort(std::uint16_t port) { return m_host.readPort(port); }
    void writePort(std::uint16_t port, std::uint8_t value) { m_host.writePort(port, value); }

    XdataSpace& xdata() { return m_xdata; }
    const XdataSpace& xdata() const { return m_xdata; }
    EcKnobs& knobs() { return m_knobs; }
    const EcKnobs& knobs() const { return m_knobs; }
    EcObservation& observation() { return m_observation; }
    const EcObservation& observation() const { return m_observation; }
    HostInterface& host() { return m_host; }

    // Further host commands (the flash interface) join the xdata commands here.
    void addCommandProtocol(std::unique_ptr<EcCommandProtocol> protocol);

    // Power-on: registers, EEPROM, accessories, knobs and observations.
    void reset();

private:
    EcKnobs m_knobs;
    EcObservation m_observation;
    XdataSpace m_xdata;
    HostInterface m_host;
    XdataCommands m_xdataCommands;
    std::vector<std::unique_ptr<EcCommandProtocol>> m_extraProtocols;
};

} // namespace vorn::ecsim
