// A local user who tries to take scmd from everybody else: opens CONNECTIONS
// connections to its socket and writes BYTES of one unfinished line on each,
// as far as scmd lets it. Then it prints "ready" with how many connections it
// could not open and how many scmd closed, and holds the rest until its
// standard input ends.
//
// usage: scm_flood_client SOCKET_PATH CONNECTIONS BYTES
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Connection {
    int fd = -1;
    long written = 0;
    bool closed = false;
};

int connectTo(const char* path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    // A guard against a hang of a manager that stopped reading, not a timing requirement.
    alarm(120);
    std::signal(SIGPIPE, SIG_IGN);
    const int wanted = std::atoi(argv[2]);
    const long bytes = std::atol(argv[3]);
    std::vector<Connection> connections;
    int notOpened = 0;
    for (int i = 0; i < wanted; ++i) {
        const int fd = connectTo(argv[1]);
        if (fd < 0)
            ++notOpened;
        else
            connections.push_back({fd});
    }
    // Writes the line's bytes wherever scmd takes them, until every connection
    // has had all of them or was closed.
    static char chunk[65536];
    std::memset(chunk, 'x', sizeof chunk);
    for (;;) {
        std::vector<pollfd> waiting;
        std::vector<Connection*> owners;
        for (Connection& c : connections) {
            if (!c.closed && c.written < bytes) {
                waiting.push_back({c.fd, POLLOUT, 0});
                owners.push_back(&c);
            }
        }
        if (waiting.empty())
            break;
        // A manager that takes nothing more for this long has stopped reading.
        if (poll(waiting.data(), waiting.size(), 5000) <= 0)
            break;
        for (size_t i = 0; i < waiting.size(); ++i) {
            Connection& c = *owners[i];
            if (waiting[i].revents & (POLLERR | POLLHUP)) {
                c.closed = true;
                continue;
            }
            if (!(waiting[i].revents & POLLOUT))
                continue;
            const long left = bytes - c.written;
            const ssize_t n = send(c.fd, chunk, size_t(left < long(sizeof chunk) ? left : long(sizeof chunk)),
                                   MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n > 0)
                c.written += n;
            else if (errno != EAGAIN && errno != EINTR)
                c.closed = true;
        }
    }
    int closedByScmd = 0;
    for (Connection& c : connections) {
        char byte = 0;
        // Open: nothing to read yet. Closed: the end of the input, or a reset.
        const ssize_t n = c.closed ? 0 : recv(c.fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        c.closed = n == 0 || (n < 0 && errno != EAGAIN);
        closedByScmd += c.closed ? 1 : 0;
    }
    std::printf("ready: %d not opened, %d closed by scmd\n", notOpened, closedByScmd);
    std::fflush(stdout);
    char rest[64];
    while (read(STDIN_FILENO, rest, sizeof rest) > 0) {
    }
    return 0;
}
