#pragma once
// Who may talk to the service on "vornPipe": processes of the service's own
// user, of root, and of the one group the installation names ("pipe_group",
// VORN_PIPE_GROUP: a group name or number). The socket file is opened to that
// group, and every connection's credentials are checked as well, so that a
// socket made reachable by mistake still lets nobody else in.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace vorn::pipe {

// The configured group; none when the setting is empty. A setting that names
// no group gives none, with the reason in error.
std::optional<uint> pipeGroup(QString* error);

// Whether the peer of a connected local socket is the service's own user,
// root, or has the group as its primary or one of its supplementary groups.
bool isAllowedClient(qintptr socketDescriptor, std::optional<uint> group);

// Gives the socket file to the group, readable and writable by owner and
// group only. Returns false with the reason in error.
bool openSocketToGroup(const QString& path, uint group, QString* error);

} // namespace vorn::pipe
