#pragma once
// A client of "vornPipe" as the control centre is one: a real local socket,
// its bytes cut into messages the way the client cuts them, with the time
// each message arrived.

#include "pipe/MessageFramer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QLocalSocket>

#include <ostream>

// Messages in test failures as the text they are.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.toStdString();
}

namespace vorn::service::test {

class PipeTestClient {
public:
    PipeTestClient();
    // Connects to the service's socket; false when nobody answered.
    bool connectToService();
    // Writes the bytes as they are and notes when.
    void write(const QByteArray& bytes);
    // Waits, running the event loop, until `count` messages arrived in all;
    // returns every message so far.
    QList<QByteArray> waitForMessages(int count);
    QList<QByteArray> messages() const { return m_messages; }
    // Waits until that message arrived; returns every message so far.
    QList<QByteArray> waitForMessage(const QByteArray& message);
    // Milliseconds from the last write to the arrival of message `index`.
    qint64 delayOf(int index) const { return m_arrivedMs.at(index) - m_lastWriteMs; }
    // Runs the event loop for a scaled period and gives every message so far.
    QList<QByteArray> messagesAfter(int specifiedMs);
    bool isConnected() const { return m_socket.state() == QLocalSocket::ConnectedState; }

private:
    void read();

    QLocalSocket m_socket;
    vorn::pipe::MessageFramer m_framer;
    QList<QByteArray> m_messages;
    QList<qint64> m_arrivedMs;
    QElapsedTimer m_clock;
    qint64 m_lastWriteMs = 0;
};

} // namespace vorn::service::test
