/*
 * Keeps a tally of open connections and unfinished request bytes for each uid and answers whether
 * one more may be added. A user's entry appears with its first admitted connection and goes with
 * its last, so every successful admit needs one release with the same credentials, and buffer only
 * counts in between. Administrators leave each function early and never show up in the numbers.
 */
#include "ConnectionLimits.h"

#include <QDebug>

#include <unistd.h>

namespace vorn::scm {

namespace {

bool counted(const vorn::pipe::PeerCredentials& peer)
{
    return !isAdministratorPeer(peer);
}

} // namespace

bool isAdministratorPeer(const vorn::pipe::PeerCredentials& peer)
{
    // Credentials that are not valid never make an administrator, whatever uid they carry, so such
    // a peer is counted and limited.
    return peer.valid && (peer.uid == 0 || peer.uid == ::geteuid());
}

bool ConnectionLimits::admit(const vorn::pipe::PeerCredentials& peer)
{
    if (!counted(peer))
        return true;
    User& user = m_users[peer.uid];
    if (user.connections >= m_caps.connectionsPerUser || m_connections >= m_caps.connectionsOfAllUsers) {
        if (!user.refusalLogged)
            qInfo().noquote() << QStringLiteral("scmd: refusing connections of user %1: it holds %2 of at most %3, "
                                                "all such users %4 of at most %5")
                                     .arg(peer.uid)
                                     .arg(user.connections)
                                     .arg(m_caps.connectionsPerUser)
                                     .arg(m_connections)
                                     .arg(m_caps.connectionsOfAllUsers);
        user.refusalLogged = true;
        // The lookup above made this entry if the user had none. It must go again, since a refused
        // connection is never released and nothing else would remove it.
        if (user.connections == 0)
            m_users.remove(peer.uid);
        return false;
    }
    ++user.connections;
    ++m_connections;
    return true;
}

void ConnectionLimits::release(const vorn::pipe::PeerCredentials& peer)
{
    const auto user = m_users.find(peer.uid);
    if (!counted(peer) || user == m_users.end())
        return;
    --m_connections;
    // Gone with its last connection, and with it what was logged about it.
    if (--user->connections == 0)
        m_users.erase(user);
}

bool ConnectionLimits::buffer(const vorn::pipe::PeerCredentials& peer, qsizetype delta)
{
    const auto user = m_users.find(peer.uid);
    if (!counted(peer) || user == m_users.end())
        return true;
    // The bytes of all the user's connections share this cap: with 1048000 held, 576 more still
    // fit and 577 are refused. Handled bytes come as a negative delta and pass without the test.
    if (delta > 0 && user->bytes + delta > m_caps.bytesPerUser) {
        if (!user->overflowLogged)
            qInfo().noquote() << QStringLiteral("scmd: closing connections of user %1: its unfinished requests "
                                                "would hold more than %2 bytes")
                                     .arg(peer.uid)
                                     .arg(m_caps.bytesPerUser);
        user->overflowLogged = true;
        return false;
    }
    user->bytes += delta;
    return true;
}

} // namespace vorn::scm
