#pragma once
// One simulated embedded controller: its host interface on the two ports, the
// xdata space behind the xdata commands, the flash interface with its SPI chip,
// the Super I/O configuration space with the BRAM, the fault knobs and what it
// observed.
// The model works on an EcState, its own or one kept elsewhere (the segment
// that ecsimd shares). Not thread-safe: whoever shares it serialises the calls.

#include "ec/EcCommandProtocol.h"
#include "ec/EcState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vorn::ecsim {

class EcModel {
public:
    // With a state of its own, at power-on.
    EcModel();
    // On a state kept elsewhere, taken as it is.
    explicit EcModel(EcState& state);
    EcModel(const EcModel&) = delete;
    EcModel& operator=(const EcModel&) = delete;

    std::uint8_t readPort(std::uint16_t port);
    void writePort(std::uint16_t port, std::uint8_t value);

    XdataSpace& xdata() { return m_xdata; }
    const XdataSpace& xdata() const { return m_xdata; }
    EcKnobs& knobs() { return m_state.knobs; }
    const EcKnobs& knobs() const { return m_state.knobs; }
    EcObservation& observation() { return m_state.observation; }
    const EcObservation& observation() const { return m_state.observation; }
    HostInterface& host() { return m_host; }
    const HostInterface& host() const { return m_host; }
    SpiFlashChip& flashChip() { return m_flashChip; }
    const SpiFlashChip& flashChip() const { return m_flashChip; }
    FlashModeState& flashMode() { return m_state.flashMode; }
    const FlashModeState& flashMode() const { return m_state.flashMode; }
    SuperIo& superIo() { return m_superIo; }
    const SuperIo& superIo() const { return m_superIo; }
    PcState& pc() { return m_state.pc; }
    const PcState& pc() const { return m_state.pc; }

    // Further host commands join the built-in ones here, in this process only.
    void addCommandProtocol(std::unique_ptr<EcCommandProtocol> protocol);

    // Power-on: registers, EEPROM, accessories, knobs and observations.
    void reset();
    // The PC's restart: the EC loses what it was doing (a command under way,
    // flash mode, its RAM, the Super I/O's configuration mode) and starts the
    // firmware in its chip (FirmwareImage.h). Its registers, the chip's
    // contents and the PC's configuration stay, as do knobs and observations.
    void powerCycle();

    // A state at power-on in memory that the caller provides (sizeof(EcState) bytes).
    static EcState* createState(void* memory);

private:
    struct FreeState {
        void operator()(EcState* state) const;
    };

    EcModel(EcState& state, bool owned);

    std::unique_ptr<EcState, FreeState> m_owned;
    EcState& m_state;
    XdataSpace m_xdata;
    HostInterface m_host;
    XdataCommands m_xdataCommands;
    SpiFlashChip m_flashChip;
    FlashMode m_flashCommands;
    SuperIo m_superIo;
    std::vector<std::unique_ptr<EcCommandProtocol>> m_extraProtocols;
};

} // namespace vorn::ecsim
