/*
 * Connects to a Unix stream socket, sends whole byte arrays and cuts the received stream into
 * lines. What follows a line end stays in m_buffer for the next readLine. Writing and shutting
 * down don't touch that buffer, so they can go on while another thread reads.
 */
#include "scm/LineSocket.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vorn::scm {

namespace {

std::int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

LineSocket::~LineSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool LineSocket::connectTo(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The path must leave room for the zero that ends it: with a sun_path of 108 bytes, 107 are
    // the most.
    if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    return true;
}

bool LineSocket::write(const QByteArray& data)
{
    qsizetype done = 0;
    while (m_fd >= 0 && done < data.size()) {
        // send may take only part of the data, so the loop goes on from done. Without MSG_NOSIGNAL
        // a closed peer would raise SIGPIPE.
        const ssize_t n = ::send(m_fd, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return m_fd >= 0;
}

LineSocket::ReadResult LineSocket::readLine(QByteArray* line, int timeoutMs, int maxBytes)
{
    const std::int64_t deadline = steadyMs() + timeoutMs;
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n');
        if (end >= 0) {
            *line = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            return ReadResult::Line;
        }
        if (m_fd < 0 || m_buffer.size() > maxBytes)
            return ReadResult::Closed;
        // Only the time left is waited, so bytes that trickle in don't extend the limit: 3000 ms
        // into 5000 leaves 2000.
        const int wait = timeoutMs < 0 ? -1 : int(std::max<std::int64_t>(0, deadline - steadyMs()));
        pollfd p {m_fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, wait);
        if (ready < 0 && errno == EINTR)
            continue;
        // A partial line stays in m_buffer for the next call.
        if (ready == 0)
            return ReadResult::TimedOut;
        char chunk[4096];
        const ssize_t n = ready < 0 ? -1 : ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return ReadResult::Closed;
        m_buffer.append(chunk, n);
    }
}

void LineSocket::shutdown()
{
    // The descriptor stays open until the destructor, so its number can't be reused while another
    // thread still polls it.
    if (m_fd >= 0)
        ::shutdown(m_fd, SHUT_RDWR);
}

} // namespace vorn::scm
