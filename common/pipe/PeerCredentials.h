#pragma once
// Who is on the other end of a connected local socket, as the kernel reports
// it (SO_PEERCRED): for a client, the process that listens; for a server, the
// process that connected.

#include <QtGlobal>

namespace vorn::pipe {

struct PeerCredentials {
    bool valid = false; // false: the kernel gave no answer (not a local socket)
    qint64 pid = -1;
    uint uid = 0;
    uint gid = 0;
};

// The credentials of the peer of a connected local socket.
PeerCredentials peerCredentials(qintptr socketDescriptor);

// Whether a client may trust the service it reached: the service runs as root
// or as the client's own user (a staged installation); anybody else may have
// taken the socket's name.
bool isTrustedServer(const PeerCredentials& peer);

} // namespace vorn::pipe
