#include "SimulatorClient.h"

#include "ec/UnixSocket.h"
#include "ec/WireProtocol.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace vorn::portio {

namespace wire = vorn::ecsim::wire;
namespace net = vorn::ecsim::net;

SimulatorClient::~SimulatorClient()
{
    disconnect();
}

bool SimulatorClient::connected()
{
    if (m_fd < 0)
        m_fd = net::connectTo(m_socketPath);
    return m_fd >= 0;
}

void SimulatorClient::disconnect()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

std::uint8_t SimulatorClient::read(std::uint16_t port)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const std::uint8_t request[] = {wire::kPortRead, static_cast<std::uint8_t>(port & 0xFF),
                                    static_cast<std::uint8_t>(port >> 8)};
    if (!connected() || !net::writeAll(m_fd, request, sizeof request)) {
        disconnect();
        return 0xFF;
    }
    std::uint8_t value = 0;
    ssize_t got = 0;
    do {
        got = ::recv(m_fd, &value, 1, 0);
    } while (got < 0 && errno == EINTR);
    if (got != 1) {
        disconnect();
        return 0xFF;
    }
    return value;
}

void SimulatorClient::write(std::uint16_t port, std::uint8_t value)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const std::uint8_t request[] = {wire::kPortWrite, static_cast<std::uint8_t>(port & 0xFF),
                                    static_cast<std::uint8_t>(port >> 8), value};
    if (!connected() || !net::writeAll(m_fd, request, sizeof request))
        disconnect();
}

bool SimulatorClient::isOpen()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return connected();
}

} // namespace vorn::portio
