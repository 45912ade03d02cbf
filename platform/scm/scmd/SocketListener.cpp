/*
 * Listens on a local stream socket and hands each accepted descriptor out through a signal. listen
 * binds the path and sets a notifier on the socket; the notifier calls acceptPending, which
 * empties the queue of waiting connections. When an accept fails for a lasting reason, the
 * notifier is switched off and m_retry switches it on again later. An m_fd of -1 means not
 * listening, and close relies on it.
 */
#include "SocketListener.h"

#include "scm/ScmTiming.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vorn::scm {

SocketListener::SocketListener(QObject* parent)
    : QObject(parent)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_notifier)
            m_notifier->setEnabled(true);
    });
}

SocketListener::~SocketListener()
{
    close();
}

bool SocketListener::listen(const QString& path, QString* error)
{
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // One byte stays free for the ending zero, which the zeroed address supplies: where sun_path
    // has 108 bytes, a name may have 107.
    if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof address.sun_path) {
        *error = path + QStringLiteral(": the name is too long for a socket");
        return false;
    }
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Everybody may connect: queries are open to all, changes are checked per request.
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(encoded.constData(), 0666) != 0 || ::listen(m_fd, SOMAXCONN) != 0) {
        *error = path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_path = path;
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SocketListener::acceptPending);
    return true;
}

void SocketListener::close()
{
    // After a failed listen m_fd is -1, so the destructor does not remove a file that was already
    // at that path.
    if (m_fd < 0)
        return;
    // The notifier goes before the descriptor, so it does not watch a closed number.
    delete m_notifier;
    m_notifier = nullptr;
    m_retry.stop();
    ::close(m_fd);
    m_fd = -1;
    QFile::remove(m_path);
}

void SocketListener::acceptPending()
{
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            m_failing = false;
            emit accepted(fd);
            continue;
        }
        // These concern one attempt or one connection, so the next is tried at once.
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        // The queue is empty; the non-blocking socket reports this instead of waiting.
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return;
        if (!m_failing)
            qInfo().noquote() << "scmd: cannot accept a connection:" << QString::fromLocal8Bit(std::strerror(errno))
                              << "- still listening";
        m_failing = true;
        // The connection waits in the backlog until the cause is gone.
        m_notifier->setEnabled(false);
        // The waiting connection keeps the socket readable, so an enabled notifier would fire
        // again at once. When the timer enables it, that same connection triggers the next
        // attempt.
        m_retry.start(vorn::timing::scaled(timing::acceptRetryMs));
        return;
    }
}

} // namespace vorn::scm
