#pragma once
// Where the port library's byte-wide port reads and writes go.

#include <cstdint>
#include <memory>

namespace vorn::portio {

class PortBackend {
public:
    virtual ~PortBackend() = default;
    virtual std::uint8_t read(std::uint16_t port) = 0;
    virtual void write(std::uint16_t port, std::uint8_t value) = 0;
    // Whether an EC can be reached at all (the driver is "open").
    virtual bool isOpen() = 0;
};

// Chosen once from the installation's settings: "portio" = "hw" drives the
// real ports, "inprocess" the model of the loading program, "sim" (the
// default) the simulated EC at "ecsim_socket". Anything else, or no socket,
// is no EC at all: reads give 0xFF. Real ports are never the default.
std::unique_ptr<PortBackend> chooseBackend();

} // namespace vorn::portio
