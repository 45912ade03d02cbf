#pragma once
// A host that talks to the model with the service's exact byte sequences:
// drain, IBF wait, command, address, value, OBF wait, read, each wait at most
// 1000 polls. Without sleeps: the model counts polls, not time.

#include "ec/EcModel.h"

#include <cstdint>
#include <memory>

namespace vorn::ecsim::test {

// The two ports as a host reaches them.
class Ports {
public:
    virtual ~Ports() = default;
    virtual std::uint8_t read(std::uint16_t port) = 0;
    virtual void write(std::uint16_t port, std::uint8_t value) = 0;
};

class ModelPorts final : public Ports {
public:
    explicit ModelPorts(EcModel& model) : m_model(model) {}
    std::uint8_t read(std::uint16_t port) override { return m_model.readPort(port); }
    void write(std::uint16_t port, std::uint8_t value) override { m_model.writePort(port, value); }

private:
    EcModel& m_model;
};

class HostSequence {
public:
    explicit HostSequence(Ports& ports) : m_ports(&ports) {}
    explicit HostSequence(EcModel& model)
        : m_owned(std::make_unique<ModelPorts>(model))
        , m_ports(m_owned.get())
    {
    }

    int sendCommandByte(std::uint8_t command);
    int sendDataByte(std::uint8_t value);
    int readDataByte(std::uint8_t& out);
    int readXdata(std::uint16_t address, std::uint8_t& out);
    int writeXdata(std::uint16_t address, std::uint8_t value);
    // 0..255, -1 busy, -2 error status; 255 also when the final read fails.
    int readEeprom(std::uint16_t address);
    int writeEeprom(std::uint16_t address, std::uint8_t value);

    // xdata read that gives the value, or -1.
    int read(std::uint16_t address);

private:
    std::uint8_t status();
    void startEeprom(std::uint16_t address, std::uint8_t command);
    int eepromStatus(int furtherReads, std::uint8_t status);

    std::unique_ptr<Ports> m_owned;
    Ports* m_ports;
};

} // namespace vorn::ecsim::test
