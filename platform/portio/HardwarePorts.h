#pragma once
// Real port I/O with ioperm/inb/outb. Reached only when the installation
// explicitly asks for it: a wrong port write can hang or damage a machine.

#include "PortBackend.h"

namespace vorn::portio {

class HardwarePorts final : public PortBackend {
public:
    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;
    bool isOpen() override;

private:
    static bool permitted(std::uint16_t port);
};

} // namespace vorn::portio
