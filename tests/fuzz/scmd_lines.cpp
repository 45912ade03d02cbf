// The lines on scmd's socket as scmd itself reads them from a caller: its
// connection's reader over a real socket, the stream in reads of the size the
// input's first byte picks. Every complete line is one message, in order.

#include "FuzzSupport.h"

#include "scm/ScmProtocol.h"
#include "scmd/ClientConnection.h"

#include <QLocalSocket>

#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        std::abort();
    auto* socket = new QLocalSocket;
    if (!socket->setSocketDescriptor(ends[0]))
        std::abort();
    int received = 0;
    int lineEnds = 0;
    {
        vorn::scm::ClientConnection connection(socket, std::make_shared<vorn::scm::ConnectionLimits>(), nullptr);
        QObject::connect(&connection, &vorn::scm::ClientConnection::messageReceived, [&] { ++received; });
        for (const QByteArray& read : vorn::fuzz::readsOf(vorn::fuzz::bytesOf(data, size))) {
            if (::write(ends[1], read.constData(), size_t(read.size())) != read.size())
                std::abort();
            lineEnds += int(read.count('\n'));
            connection.readPending();
        }
    }
    ::close(ends[1]);
    // The peer is this process's own user: it is never cut off, and no line is long enough for that.
    if (received != lineEnds)
        std::abort();
    return 0;
}
