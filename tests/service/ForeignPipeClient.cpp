// A client of "vornPipe" run by another user: it drops to the given user and
// supplementary groups, connects to the socket, writes one request and
// prints what came back: "connect failed" when the socket refused it, else
// "received [BYTES]" with the first message, or with nothing before
// "closed" when the service hung up on it. With a COUNT it writes the request
// that many times in one write, reads until the service hangs up and prints
// "received N messages" and "closed".
//
// usage: foreign_pipe_client SOCKET_PATH UID GROUP|- REQUEST [COUNT]
#include <grp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6)
        return 2;
    // A guard against a hang, not a timing requirement.
    alarm(60);
    // The service may refuse the connection before the request is written:
    // the write then fails, and the refusal is still reported below.
    std::signal(SIGPIPE, SIG_IGN);
    const uid_t uid = uid_t(std::strtoul(argv[2], nullptr, 10));
    const gid_t group = gid_t(std::strtoul(argv[3], nullptr, 10));
    const bool withGroup = std::strcmp(argv[3], "-") != 0;
    if (setgroups(withGroup ? 1 : 0, &group) != 0 || setgid(uid) != 0 || setuid(uid) != 0)
        return 3;

    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, argv[1], sizeof address.sun_path - 1);
    if (socketFd < 0 || connect(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        std::printf("connect failed\n");
        return 0;
    }
    if (argc == 6) {
        std::string requests;
        for (long i = std::strtol(argv[5], nullptr, 10); i > 0; --i)
            requests += argv[4];
        (void)!write(socketFd, requests.data(), requests.size());
        long messages = 0;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(socketFd, buffer, sizeof buffer)) > 0)
            messages += std::count(buffer, buffer + n, '}');
        std::printf("received %ld messages\nclosed\n", messages);
        return 0;
    }
    (void)!write(socketFd, argv[4], std::strlen(argv[4]));
    std::string received;
    char buffer[512];
    ssize_t n = 0;
    while (received.find('}') == std::string::npos && (n = read(socketFd, buffer, sizeof buffer)) > 0)
        received.append(buffer, size_t(n));
    std::printf("received [%s]\n%s", received.c_str(), n <= 0 ? "closed\n" : "");
    return 0;
}
