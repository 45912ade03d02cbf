#pragma once
// The simulated EC of ecsimd. The client maps the EC's shared segment that the
// daemon hands over its socket and makes each access there, in this process;
// when the segment cannot be had it sends the accesses over the socket. A
// daemon that cannot be reached, or that has gone, is no EC; the next access
// tries again, so a restarted daemon is picked up.

#include "PortBackend.h"

#include "ec/SharedEc.h"

#include <memory>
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
    std::mutex m_mutex; // one access at a time from this process
    int m_fd = -1;
    std::unique_ptr<vorn::ecsim::SharedEc> m_shared;
};

} // namespace vorn::portio
