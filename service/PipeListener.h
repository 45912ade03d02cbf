#pragma once
// Listening on "vornPipe" safely: the socket's folder must be writable by the
// service's user alone, the socket is opened to that user (and to the
// configured group), and a socket file left behind by a crashed service is
// removed only when nobody answers on it. Every failure is logged.

#include <QLocalServer>
#include <QString>

#include <optional>

namespace vornPipeServer {

bool listenOnPipe(QLocalServer& server, const QString& socketPath, std::optional<uint> group);

} // namespace vornPipeServer
