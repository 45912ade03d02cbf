#pragma once
// Small blocking helpers over a Unix stream socket, shared by ecsimd, ecsimctl
// and the port library's simulator back end.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorn::ecsim::net {

// Whether the path fits into a socket address.
bool fitsSocketAddress(const std::string& path);
// A connected socket, or -1.
int connectTo(const std::string& path);
bool writeAll(int fd, const void* data, std::size_t size);
// One byte with a file descriptor beside it (passed with SCM_RIGHTS), or
// without one when passed is -1.
bool sendByteWithFd(int fd, std::uint8_t value, int passed);
// The byte, and the descriptor that came with it (close-on-exec) or -1.
bool receiveByteWithFd(int fd, std::uint8_t& value, int& received);

// Buffered reading of bytes and lines from a socket.
class SocketReader {
public:
    explicit SocketReader(int fd) : m_fd(fd) {}
    bool readByte(std::uint8_t& value);
    bool readExact(void* data, std::size_t size);
    // A line without its line feed; false at the end or when it grows beyond maxLength.
    bool readLine(std::string& line, std::size_t maxLength);

private:
    bool fill();

    int m_fd;
    char m_buffer[4096];
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
};

} // namespace vorn::ecsim::net
