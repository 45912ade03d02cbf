/*
 * Asks the kernel for the peer's identity and accepts a server that runs as root or as the caller.
 */
#include "pipe/PeerCredentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace vorn::pipe {

PeerCredentials peerCredentials(qintptr socketDescriptor)
{
    PeerCredentials peer;
    struct ucred cred {};
    socklen_t length = sizeof cred;
    if (socketDescriptor < 0
        || ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0
        || length != sizeof cred)
        return peer;
    peer.valid = true;
    peer.pid = cred.pid;
    peer.uid = cred.uid;
    peer.gid = cred.gid;
    return peer;
}

bool isTrustedServer(const PeerCredentials& peer)
{
    // valid must be tested first: an unanswered query leaves uid at 0, which is root's number.
    return peer.valid && (peer.uid == 0 || peer.uid == ::geteuid());
}

} // namespace vorn::pipe
