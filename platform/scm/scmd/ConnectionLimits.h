#pragma once
// What the users other than root and the manager's own may hold of scmd, so
// that no local user can take it from the others: connections per user and
// of all such users together, and bytes of unfinished requests per user.
// Root and the manager's own user are always let in and never counted.

#include "pipe/PeerCredentials.h"

#include <QHash>
#include <QtGlobal>

namespace vorn::scm {

// Root or the manager's own user: they may change services and are never limited.
bool isAdministratorPeer(const vorn::pipe::PeerCredentials& peer);

struct PeerCaps {
    int connectionsPerUser = 32;
    int connectionsOfAllUsers = 128;
    qsizetype bytesPerUser = 1 << 20; // one longest line
};

class ConnectionLimits {
public:
    explicit ConnectionLimits(PeerCaps caps = {})
        : m_caps(caps)
    {
    }

    // Counts a new connection; false when it is refused (logged once per user).
    bool admit(const vorn::pipe::PeerCredentials& peer);
    void release(const vorn::pipe::PeerCredentials& peer);
    // Counts bytes taken in (delta > 0) or handled (delta < 0); false, and
    // nothing counted, when the user would hold more than allowed (logged once).
    bool buffer(const vorn::pipe::PeerCredentials& peer, qsizetype delta);

private:
    struct User {
        int connections = 0;
        qsizetype bytes = 0;
        bool refusalLogged = false;
        bool overflowLogged = false;
    };

    PeerCaps m_caps;
    QHash<uint, User> m_users; // users with connections
    int m_connections = 0;     // of all counted users
};

} // namespace vorn::scm
