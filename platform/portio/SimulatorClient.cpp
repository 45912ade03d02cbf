/*
 * Carries port accesses to the simulated EC, connecting on demand. Each public call takes m_mutex
 * and then asks connected(), which may drop a dead link and open a new one; connected() and
 * disconnect() take no lock themselves. An access then uses the shared model if there is one, or
 * else a small request on the socket.
 */
#include "SimulatorClient.h"

#include "ec/UnixSocket.h"
#include "ec/WireProtocol.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace vorn::portio {

namespace wire = vorn::ecsim::wire;
namespace net = vorn::ecsim::net;
using vorn::ecsim::SharedEc;

SimulatorClient::~SimulatorClient()
{
    disconnect();
}

bool SimulatorClient::connected()
{
    // A segment that is no longer served is dropped together with its socket, so the code below
    // reconnects within the same call.
    if (m_shared && !m_shared->served())
        disconnect();
    if (m_fd < 0) {
        m_fd = net::connectTo(m_socketPath);
        // Without the segment the accesses go over the socket.
        if (m_fd >= 0 && !vorn::ecsim::requestSharedEc(m_fd, m_shared))
            disconnect();
    }
    return m_fd >= 0;
}

void SimulatorClient::disconnect()
{
    m_shared.reset();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

std::uint8_t SimulatorClient::read(std::uint16_t port)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!connected())
        return 0xFF;
    if (m_shared) {
        const SharedEc::Lock ecLock(*m_shared);
        return m_shared->model().readPort(port);
    }
    // The port goes low byte first: 0x1234 is sent as 0x34, 0x12.
    const std::uint8_t request[] = {wire::kPortRead, static_cast<std::uint8_t>(port & 0xFF),
                                    static_cast<std::uint8_t>(port >> 8)};
    if (!net::writeAll(m_fd, request, sizeof request)) {
        disconnect();
        return 0xFF;
    }
    std::uint8_t value = 0;
    ssize_t got = 0;
    do {
        got = ::recv(m_fd, &value, 1, 0);
    } while (got < 0 && errno == EINTR);
    // Zero means the peer closed the connection. Disconnecting on every failure also keeps a late
    // reply from being taken as the answer to the next read.
    if (got != 1) {
        disconnect();
        return 0xFF;
    }
    return value;
}

void SimulatorClient::write(std::uint16_t port, std::uint8_t value)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!connected())
        return;
    if (m_shared) {
        const SharedEc::Lock ecLock(*m_shared);
        m_shared->model().writePort(port, value);
        return;
    }
    const std::uint8_t request[] = {wire::kPortWrite, static_cast<std::uint8_t>(port & 0xFF),
                                    static_cast<std::uint8_t>(port >> 8), value};
    // No reply is awaited for a write, and one that fails is not repeated.
    if (!net::writeAll(m_fd, request, sizeof request))
        disconnect();
}

bool SimulatorClient::isOpen()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return connected();
}

} // namespace vorn::portio
