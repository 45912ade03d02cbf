#pragma once
// The model of the program that loaded the library, reached through the port
// functions it exports (tests serve an in-process simulated EC this way).

#include "PortBackend.h"

namespace vorn::portio {

class InProcessPorts final : public PortBackend {
public:
    InProcessPorts();
    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;
    bool isOpen() override { return m_read && m_write; }

private:
    unsigned char (*m_read)(unsigned short) = nullptr;
    void (*m_write)(unsigned short, unsigned char) = nullptr;
};

} // namespace vorn::portio
