#include "core/startup/SingleInstance.h"

#include "core/base/VornTiming.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QDir>
#include <QLocalSocket>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace vorn::core {

namespace {

const QByteArray raiseMessage = QByteArrayLiteral("RAISE");

QString name()
{
    return QString::fromLatin1(singleInstanceName);
}

// Removes a segment that no process holds any more; one still held stays.
void clearOrphanedSegment()
{
    QSharedMemory orphan(name());
    if (orphan.attach())
        orphan.detach();
}

} // namespace

SingleInstance::SingleInstance(QQmlApplicationEngine* engine)
    : engine(engine)
    , marker(name())
{
}

bool SingleInstance::claim()
{
    lock = std::make_unique<QLockFile>(QDir::temp().filePath(name() + QStringLiteral(".lock")));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    clearOrphanedSegment();
    // The lock decides: every Vorn takes it first, so a segment still there is
    // not a running Vorn (a crashed one's, or another program's on the same key).
    if (!marker.create(1, QSharedMemory::ReadWrite))
        qWarning() << "Single-instance marker not created:" << marker.errorString();
    // Only the first instance may take over a socket file left by a crash.
    QLocalServer::removeServer(name());
    server.listen(name());
    QObject::connect(&server, &QLocalServer::newConnection, &server, [this] { handleNewConnection(); },
                     Qt::DirectConnection);
    return true;
}

void SingleInstance::sendRaise()
{
    QLocalSocket socket;
    socket.connectToServer(name(), QIODevice::ReadWrite);
    if (!socket.waitForConnected(vorn::timing::scaled(timing::raiseConnectWaitMs)))
        return;
    socket.write(raiseMessage);
    socket.waitForBytesWritten(vorn::timing::scaled(timing::raiseWriteWaitMs));
}

void SingleInstance::handleNewConnection()
{
    QLocalSocket* socket = server.nextPendingConnection();
    if (!socket)
        return;
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { handleRaiseRequest(socket); },
                     Qt::DirectConnection);
}

void SingleInstance::handleRaiseRequest(QLocalSocket* socket)
{
    // One read, one request: anything else, and "RAISE" split over two reads, is ignored.
    if (socket->readAll() == raiseMessage) {
        const QList<QObject*> roots = engine->rootObjects();
        if (auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first())) {
            window->showNormal();
            window->requestActivate();
        }
    }
    socket->disconnectFromServer();
}

} // namespace vorn::core
