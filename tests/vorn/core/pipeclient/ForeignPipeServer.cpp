// A server of "vornPipe" run by another user: it drops to the given user,
// listens on the given socket path and, to every client, at once sends a
// message that would make the control centre restart and quit. It prints
// "ready" once it listens and one line per connection with the bytes the
// client sent before it left.
//
// usage: foreign_pipe_server SOCKET_PATH UID
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const uid_t uid = uid_t(std::strtoul(argv[2], nullptr, 10));
    if (setgid(uid) != 0 || setuid(uid) != 0)
        return 3;

    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, argv[1], sizeof address.sun_path - 1);
    unlink(argv[1]);
    if (server < 0 || bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || listen(server, 8) != 0)
        return 4;
    std::printf("ready\n");
    std::fflush(stdout);

    const char message[] = "{\"cmd\":\"disengagedGraphics\",\"data\":\"\"}";
    for (;;) {
        const int client = accept(server, nullptr, nullptr);
        if (client < 0)
            return 5;
        // The client may have dropped the connection already.
        (void)!send(client, message, sizeof message - 1, MSG_NOSIGNAL);
        std::string received;
        char buffer[512];
        ssize_t n;
        while ((n = read(client, buffer, sizeof buffer)) > 0)
            received.append(buffer, size_t(n));
        close(client);
        std::printf("connection [%s]\n", received.c_str());
        std::fflush(stdout);
    }
}
