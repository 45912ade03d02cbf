/*
 * Plays the service on a local socket without a thread of its own, so connections and messages are
 * taken in only while the event loop runs. accept() keeps the newest client, read() cuts its bytes
 * into messages, and the request functions search what was recorded. The requests and the
 * connection count outlast a dropped client, so tests can compare totals across reconnects.
 */
#include "FakePipeServer.h"

#include <QJsonDocument>
#include <QLocalSocket>

namespace vorn::test {

FakePipeServer::FakePipeServer(const QString& socketPath)
    : m_path(socketPath)
{
    m_clock.start();
    QObject::connect(&m_server, &QLocalServer::newConnection, [this] { accept(); });
}

bool FakePipeServer::listen()
{
    // A socket file left at this path would make listen() fail, for example when a test listens
    // again.
    QLocalServer::removeServer(m_path);
    return m_server.listen(m_path);
}

void FakePipeServer::stop()
{
    m_server.close();
    dropClient();
}

void FakePipeServer::dropClient()
{
    if (m_client) {
        m_client->abort();
        // Deletion waits for the event loop, because the drop may happen while a signal of this
        // very socket is being handled.
        m_client->deleteLater();
    }
    m_client = nullptr;
}

bool FakePipeServer::hasClient() const
{
    return m_client && m_client->state() == QLocalSocket::ConnectedState;
}

bool FakePipeServer::waitForClient()
{
    return waitUntil([this] { return hasClient(); });
}

void FakePipeServer::send(const QByteArray& bytes)
{
    if (!hasClient())
        return;
    m_client->write(bytes);
    m_client->flush();
}

QList<FakePipeServer::Request> FakePipeServer::requests(const QString& command, const QString& data) const
{
    QList<Request> matching;
    for (const Request& request : m_requests) {
        // A null data matches any message, while an empty but non-null one matches only messages
        // whose data is empty or missing.
        if (request.message.value(QStringLiteral("cmd")).toString() == command
            && (data.isNull() || request.message.value(QStringLiteral("data")).toString() == data))
            matching.append(request);
    }
    return matching;
}

bool FakePipeServer::waitForRequests(const QString& command, int count, const QString& data)
{
    // Counts from the server's creation, not from this call: after one start-up query, waiting for
    // the next of its kind needs a count of 2.
    return waitUntil([&] { return requests(command, data).size() >= count; });
}

void FakePipeServer::accept()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        dropClient();
        m_client = socket;
        ++m_connections;
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (socket == m_client)
                read();
        });
    }
}

void FakePipeServer::read()
{
    if (!m_client)
        return;
    m_framer.append(m_client->readAll());
    while (const auto message = m_framer.takeMessage())
        m_requests.append({QJsonDocument::fromJson(*message).object(), *message, nowMs()});
}

} // namespace vorn::test
