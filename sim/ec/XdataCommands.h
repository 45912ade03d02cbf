#pragma once
// The host commands 0x92 (xdata read: address high, address low, one byte
// answered) and 0x93 (xdata write: address high, address low, value).

#include "ec/EcCommandProtocol.h"
#include "ec/EcKnobs.h"
#include "ec/EcObservation.h"
#include "ec/XdataSpace.h"

#include <cstdint>

namespace vorn::ecsim {

struct XdataCommandState {
    std::uint8_t command;
    int received;
    std::uint16_t address;
};

class XdataCommands final : public EcCommandProtocol {
public:
    XdataCommands(XdataCommandState& state, XdataSpace& xdata, EcKnobs& knobs,
                  EcObservation& observation);

    Step startCommand(std::uint8_t command, EcOutput& output) override;
    Step dataByte(std::uint8_t value, EcOutput& output) override;
    void reset();

private:
    bool answers(std::uint16_t address);
    void raiseEventAfterRead(std::uint16_t address);

    XdataCommandState& m_state;
    XdataSpace& m_xdata;
    EcKnobs& m_knobs;
    EcObservation& m_observation;
};

} // namespace vorn::ecsim
