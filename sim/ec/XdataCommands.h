#pragma once
// The host commands 0x92 (xdata read: address high, address low, one byte
// answered) and 0x93 (xdata write: address high, address low, value).

#include "ec/EcCommandProtocol.h"
#include "ec/EcKnobs.h"
#include "ec/EcObservation.h"
#include "ec/XdataSpace.h"

#include <cstdint>

namespace vorn::ecsim {

class XdataCommands final : public EcCommandProtocol {
public:
    XdataCommands(XdataSpace& xdata, EcKnobs& knobs, EcObservation& observation);

    Step startCommand(std::uint8_t command, EcOutput& output) override;
    Step dataByte(std::uint8_t value, EcOutput& output) override;
    void reset();

private:
    bool answers(std::uint16_t address);

    XdataSpace& m_xdata;
    EcKnobs& m_knobs;
    EcObservation& m_observation;
    std::uint8_t m_command = 0;
    int m_received = 0;
    std::uint16_t m_address = 0;
};

} // namespace vorn::ecsim
