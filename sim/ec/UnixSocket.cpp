/*
 * Connects to a Unix stream socket, sends whole buffers, passes a descriptor along with a byte,
 * and reads through a buffer. Calls stopped by a signal while sending or receiving are repeated,
 * and other failures come back as false or -1. SocketReader may take more from the socket than it
 * has handed out, so once it is in use, reading the descriptor directly would miss the buffered
 * bytes.
 */
#include "ec/UnixSocket.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vorn::ecsim::net {

bool fitsSocketAddress(const std::string& path)
{
    // Strictly less leaves room for the closing zero: with the 108 bytes of Linux, the longest
    // path has 107.
    return !path.empty() && path.size() < sizeof(sockaddr_un::sun_path);
}

int connectTo(const std::string& path)
{
    if (!fitsSocketAddress(path))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // The caller owns the descriptor only on success; here it is closed, or each failed attempt
    // would leak one.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // A send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a peer that
        // has gone an error instead of a SIGPIPE that would end the process.
        const ssize_t written = ::send(fd, bytes, size, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool sendByteWithFd(int fd, std::uint8_t value, int passed)
{
    iovec data{&value, 1};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    // The alignment is needed because the buffer is accessed as a cmsghdr.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (passed >= 0) {
        message.msg_control = control;
        // The buffer length includes padding (CMSG_SPACE), the header's own length does not
        // (CMSG_LEN).
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &passed, sizeof(int));
    }
    ssize_t sent = 0;
    do {
        sent = ::sendmsg(fd, &message, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent == 1;
}

bool receiveByteWithFd(int fd, std::uint8_t& value, int& received)
{
    received = -1;
    iovec data{&value, 1};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t got = 0;
    do {
        // Close-on-exec is set as the descriptor arrives, so no fork and exec in another thread
        // can slip in between. The caller has to close what it receives.
        got = ::recvmsg(fd, &message, MSG_CMSG_CLOEXEC);
    } while (got < 0 && errno == EINTR);
    if (got != 1)
        return false;
    const cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (header && header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS
        && header->cmsg_len == CMSG_LEN(sizeof(int)))
        std::memcpy(&received, CMSG_DATA(header), sizeof(int));
    return true;
}

// Overwrites the buffer from its start, so it may run only when all of it has been used, as
// readByte checks. An orderly end of the stream is false too.
bool SocketReader::fill()
{
    for (;;) {
        const ssize_t got = ::recv(m_fd, m_buffer, sizeof m_buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        m_begin = 0;
        m_end = static_cast<std::size_t>(got);
        return true;
    }
}

bool SocketReader::readByte(std::uint8_t& value)
{
    if (m_begin == m_end && !fill())
        return false;
    value = static_cast<std::uint8_t>(m_buffer[m_begin++]);
    return true;
}

// On false, the first part of the data may already be filled.
bool SocketReader::readExact(void* data, std::size_t size)
{
    auto* bytes = static_cast<std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        if (!readByte(bytes[i]))
            return false;
    }
    return true;
}

bool SocketReader::readLine(std::string& line, std::size_t maxLength)
{
    line.clear();
    for (std::uint8_t byte = 0; readByte(byte);) {
        if (byte == '\n')
            return true;
        // The line feed is tested first, so with a maxLength of 3 "abc" and its line feed pass,
        // while the d of "abcd" fails and is already consumed.
        if (line.size() == maxLength)
            return false;
        line.push_back(static_cast<char>(byte));
    }
    return false;
}

} // namespace vorn::ecsim::net
