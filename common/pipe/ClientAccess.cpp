/*
 * Decides by user and group who may use the pipe. pipeGroup turns the setting into a group number,
 * openSocketToGroup gives the socket file to a group, and isAllowedClient checks a connection
 * against one. Identity comes from the kernel's record of the connection, not from anything the
 * peer sends.
 */
#include "pipe/ClientAccess.h"

#include "pipe/PeerCredentials.h"
#include "settings/InstallationSettings.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vorn::pipe {

namespace {

// The peer's supplementary groups as the kernel recorded them at connect.
std::vector<gid_t> peerGroups(int socketDescriptor)
{
    // The first call passes no buffer, only to learn the size: the kernel fails with ERANGE and
    // stores the bytes needed, 12 for three groups of 4 bytes.
    socklen_t length = 0;
    if (::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERGROUPS, nullptr, &length) != 0 && errno != ERANGE)
        return {};
    std::vector<gid_t> groups(length / sizeof(gid_t));
    if (groups.empty()
        || ::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERGROUPS, groups.data(), &length) != 0)
        return {};
    groups.resize(length / sizeof(gid_t));
    return groups;
}

} // namespace

std::optional<uint> pipeGroup(QString* error)
{
    const QString name = vorn::settings::value(QStringLiteral("pipe_group")).trimmed();
    if (name.isEmpty())
        return std::nullopt;
    // A number is tried first, so a setting of "100" is group number 100 even if a group has that
    // name.
    bool number = false;
    const uint gid = name.toUInt(&number);
    if (number)
        return gid;
    struct group entry {};
    struct group* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getgrnam_r(name.toLocal8Bit().constData(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return uint(found->gr_gid);
    if (error)
        *error = QStringLiteral("no group named ") + name;
    return std::nullopt;
}

bool isAllowedClient(qintptr socketDescriptor, std::optional<uint> group)
{
    const PeerCredentials peer = peerCredentials(socketDescriptor);
    if (!peer.valid)
        return false;
    if (peer.uid == 0 || peer.uid == ::geteuid())
        return true;
    if (!group)
        return false;
    if (peer.gid == *group)
        return true;
    for (const gid_t gid : peerGroups(int(socketDescriptor))) {
        if (gid == *group)
            return true;
    }
    return false;
}

bool openSocketToGroup(const QString& path, uint group, QString* error)
{
    const QByteArray file = QFile::encodeName(path);
    // uid -1 leaves the owner alone. The group is changed before the mode is set, so the mode is
    // not widened for the former group.
    if (::chown(file.constData(), uid_t(-1), gid_t(group)) == 0
        && ::chmod(file.constData(), S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP) == 0)
        return true;
    if (error)
        *error = path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace vorn::pipe
