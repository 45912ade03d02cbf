#pragma once
// The simulated EC over ecsimd's socket. A daemon that cannot be reached is
// no EC; the next access tries again, so a restarted daemon is picked up.

#include "PortBackend.h"

#include <mutex>
#include <string>

namespace vorn::portio {

class SimulatorClient final : public PortBackend {
public:
    explicit SimulatorClient(std::string socketPath) : m_socketPath(std::move(socketPath)) {}
    ~SimulatorClient() override;

    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;
    bool isOpen() override;

private:
    bool connected();
    void disconnect();

    std::string m_socketPath;
    std::mutex m_mutex; // one request and its answer at a time
    int m_fd = -1;
};

} // namespace vorn::portio
