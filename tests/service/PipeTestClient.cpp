/*
 * Socket bytes arrive through readyRead, pass through the framer and end up as messages with their
 * arrival times. The wait functions run the event loop so that this can happen, and they return
 * every message so far whether or not the awaited one came.
 */
#include "PipeTestClient.h"

#include "pipe/PipePath.h"
#include "support/EventWaits.h"

namespace vorn::service::test {

PipeTestClient::PipeTestClient()
{
    m_clock.start();
    QObject::connect(&m_socket, &QLocalSocket::readyRead, [this] { read(); });
}

bool PipeTestClient::connectToService()
{
    m_socket.connectToServer(vorn::pipe::pipeSocketPath());
    return m_socket.waitForConnected(10000);
}

void PipeTestClient::write(const QByteArray& bytes)
{
    m_lastWriteMs = m_clock.elapsed();
    m_socket.write(bytes);
    m_socket.flush();
}

QList<QByteArray> PipeTestClient::waitForMessages(int count)
{
    vorn::test::waitUntil([&] { return m_messages.size() >= count; });
    return m_messages;
}

QList<QByteArray> PipeTestClient::waitForMessage(const QByteArray& message)
{
    vorn::test::waitUntil([&] { return m_messages.contains(message); });
    return m_messages;
}

QList<QByteArray> PipeTestClient::messagesAfter(int specifiedMs)
{
    vorn::test::processEventsFor(specifiedMs);
    return m_messages;
}

void PipeTestClient::read()
{
    m_framer.append(m_socket.readAll());
    // One read may complete several messages or none, so the framer is drained until it gives
    // nothing.
    while (const std::optional<QByteArray> message = m_framer.takeMessage()) {
        m_messages << *message;
        m_arrivedMs << m_clock.elapsed();
    }
}

} // namespace vorn::service::test
