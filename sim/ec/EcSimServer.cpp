/*
 * Accepts connections on a Unix socket and serves each on a detached thread, which tells port and
 * segment requests from text verbs by their first byte. Port accesses and verbs run on the shared
 * model under the EC's lock, and their replies are written after it is released. The set of open
 * connections has a mutex of its own; run() uses it to shut them down and wait for the last one.
 * listen() must succeed before run().
 */
#include "ec/EcSimServer.h"

#include "ec/ScenarioVerbs.h"
#include "ec/UnixSocket.h"
#include "ec/WireProtocol.h"
#include "handoff/ThreadHandOff.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace vorn::ecsim {

EcSimServer::~EcSimServer()
{
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    // The path is set only when listen() succeeds, so a server that was refused does not remove
    // the socket of the one already there.
    if (!m_path.empty())
        ::unlink(m_path.c_str());
}

bool EcSimServer::listen(const std::string& path, std::string& error)
{
    if (!net::fitsSocketAddress(path)) {
        error = "socket path is empty or too long: " + path;
        return false;
    }
    struct stat info{};
    // lstat() does not follow a symbolic link, so a link at this path is refused and not replaced.
    if (::lstat(path.c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode)) {
            error = path + " exists and is not a socket";
            return false;
        }
        // A connection that succeeds shows a live daemon; otherwise the file counts as left behind
        // and is removed.
        const int live = net::connectTo(path);
        if (live >= 0) {
            ::close(live);
            error = "another simulated EC serves " + path;
            return false;
        }
        ::unlink(path.c_str());
    }
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The extra byte copies the terminating null. The length relies on the check at the top of
    // this method.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Owner only from the first moment: the socket drives what the service believes of the EC.
    const mode_t previous = ::umask(0077);
    const bool bound = m_listenFd >= 0
        && ::bind(m_listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::listen(m_listenFd, 16) != 0) {
        error = "cannot listen on " + path + ": " + std::strerror(errno);
        return false;
    }
    m_path = path;
    return true;
}

void EcSimServer::run()
{
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // These two errors concern a single attempt. Any other ends the loop, as does the
            // error that Linux gives once stop() has shut the socket.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            break;
        }
        {
            // The connection is entered before its thread starts, so serve() cannot erase it too
            // early and run() cannot miss it when it waits.
            const std::lock_guard<std::mutex> lock(m_clientsMutex);
            m_clients.insert(fd);
        }
        std::thread([this, fd] { serve(fd); }).detach();
    }
    // Woken by stop(), through the kernel.
    vorn::takeOver(this);
    // The model and this server go once run() returns: the clients' threads
    // are told to end and have ended before.
    std::unique_lock<std::mutex> lock(m_clientsMutex);
    // Shutting down ends blocked reads but leaves the descriptors open; each serve() closes its
    // own. The wait below releases the mutex so that they can erase themselves.
    for (const int fd : m_clients)
        ::shutdown(fd, SHUT_RDWR);
    m_clientsEnded.wait(lock, [this] { return m_clients.empty(); });
}

void EcSimServer::stop()
{
    vorn::handOver(this);
    ::shutdown(m_listenFd, SHUT_RDWR);
}

void EcSimServer::serve(int fd)
{
    net::SocketReader reader(fd);
    for (std::uint8_t first = 0; reader.readByte(first);) {
        std::uint8_t request[3] = {};
        if (first == wire::kPortRead || first == wire::kPortWrite) {
            const std::size_t size = first == wire::kPortRead ? 2 : 3;
            if (!reader.readExact(request, size))
                break;
            // The low byte comes first: 0x34 0x12 is port 0x1234. A write has its value as a third
            // byte and gets no reply.
            const auto port = static_cast<std::uint16_t>(request[0] | request[1] << 8);
            std::uint8_t value = 0;
            {
                const SharedEc::Lock lock(m_ec);
                if (first == wire::kPortRead)
                    value = m_ec.model().readPort(port);
                else
                    m_ec.model().writePort(port, request[2]);
            }
            if (first == wire::kPortRead && !net::writeAll(fd, &value, 1))
                break;
            continue;
        }
        if (first == wire::kMapSegment) {
            if (!net::sendByteWithFd(fd, wire::kSegmentFollows, m_ec.fd()))
                break;
            continue;
        }
        std::string rest;
        // The first byte already read belongs to the verb, unless it is the newline of an empty
        // line.
        const bool complete = first == '\n' || reader.readLine(rest, wire::kMaxLineLength);
        const std::string answer = complete
            ? answerVerb(first == '\n' ? std::string() : static_cast<char>(first) + rest)
            : std::string(wire::kAnswerError) + "line too long\n\n";
        // After an incomplete line the start of the next request cannot be found, so the
        // connection ends.
        if (!net::writeAll(fd, answer.data(), answer.size()) || !complete)
            break;
    }
    // Closed under the lock, so that run() never shuts a number reused by another file.
    const std::lock_guard<std::mutex> lock(m_clientsMutex);
    m_clients.erase(fd);
    ::close(fd);
    // Notifying with the mutex held keeps run() from returning, and the server from being
    // destroyed, before this call is done.
    m_clientsEnded.notify_all();
}

std::string EcSimServer::answerVerb(const std::string& line)
{
    VerbAnswer answer;
    {
        // One lock covers the verb and the step after it, so the step sees the state that the verb
        // left.
        const SharedEc::Lock lock(m_ec);
        answer = runVerb(m_ec.model(), line);
        if (m_afterVerb)
            m_afterVerb(m_ec.model());
    }
    std::string text;
    if (answer.ok) {
        text = std::string(wire::kAnswerOk) + "\n";
        for (const std::string& answerLine : answer.lines)
            text += answerLine + "\n";
    } else {
        // A failed answer must hold at least one line; only the first is sent.
        text = std::string(wire::kAnswerError) + answer.lines.front() + "\n";
    }
    return text + "\n";
}

} // namespace vorn::ecsim
