/*
 * Sends one verb line over a Unix socket and collects the reply: a status line, then further lines
 * up to an empty one. send() needs a successful connect() first and returns false without it.
 */
#include "ec/EcSimClient.h"

#include "ec/WireProtocol.h"

#include <unistd.h>

namespace vorn::ecsim {

EcSimClient::~EcSimClient()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool EcSimClient::connect(const std::string& socketPath)
{
    m_fd = net::connectTo(socketPath);
    if (m_fd < 0)
        return false;
    m_reader = std::make_unique<net::SocketReader>(m_fd);
    return true;
}

bool EcSimClient::send(const std::string& line, VerbAnswer& answer)
{
    // A newline inside the line would make two requests, and later replies would no longer match
    // theirs.
    if (m_fd < 0 || line.find('\n') != std::string::npos)
        return false;
    const std::string request = line + "\n";
    std::string status;
    if (!net::writeAll(m_fd, request.data(), request.size())
        || !m_reader->readLine(status, wire::kMaxLineLength))
        return false;
    const std::string error = wire::kAnswerError;
    answer.ok = status == wire::kAnswerOk;
    answer.lines.clear();
    if (!answer.ok)
        answer.lines.push_back(status.compare(0, error.size(), error) == 0 ? status.substr(error.size())
                                                                           : status);
    for (std::string next; m_reader->readLine(next, 1u << 20);) {
        if (next.empty())
            return true;
        answer.lines.push_back(next);
    }
    // No empty line came, so the answer may be incomplete even where ok is set.
    return false;
}

} // namespace vorn::ecsim
