#pragma once
// Where the socket "vornPipe" lives: in a folder of its own that only the
// service's user can write, so that nobody else can put a socket of that name
// in its place. The folder is an installation setting ("pipe_dir",
// VORN_PIPE_DIR) so that tests and staged runs use a folder of their own.

#include <QString>

namespace vorn::pipe {

// The name both ends use for the socket.
QString pipeName();

// The folder that holds the socket.
QString pipeDirectory();

// The full path of the socket, as QLocalServer::listen and
// QLocalSocket::connectToServer take it.
QString pipeSocketPath();

} // namespace vorn::pipe
