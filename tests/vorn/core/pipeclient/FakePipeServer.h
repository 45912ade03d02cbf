#pragma once
// A scripted stand-in for the service's end of "vornPipe": it listens on a
// socket path, takes one client at a time, records every message the client
// sends (cut at braces, as messages carry no delimiter) and writes whatever
// bytes a test gives it.

#include "pipe/MessageFramer.h"
#include "support/EventWaits.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QLocalServer>
#include <QPointer>
#include <QString>


namespace vorn::test {

class FakePipeServer {
public:
    struct Request {
        QJsonObject message;
        QByteArray text; // as written on the line
        qint64 atMs; // on the server's own clock, from its creation
    };

    explicit FakePipeServer(const QString& socketPath);

    QString socketPath() const { return m_path; }
    bool listen();
    // Stops listening and drops the client, as a stopped service does.
    void stop();
    // Drops the client but keeps listening, as a service that restarts at once.
    void dropClient();

    bool hasClient() const;
    int connections() const { return m_connections; }
    bool waitForClient();

    void send(const QByteArray& bytes);

    const QList<Request>& requests() const { return m_requests; }
    // Requests with this command (and data, when given), in arrival order.
    QList<Request> requests(const QString& command, const QString& data = QString()) const;
    bool waitForRequests(const QString& command, int count, const QString& data = QString());

    qint64 nowMs() const { return m_clock.elapsed(); }

private:
    void accept();
    void read();

    QString m_path;
    QLocalServer m_server;
    QPointer<QLocalSocket> m_client;
    vorn::pipe::MessageFramer m_framer;
    QList<Request> m_requests;
    int m_connections = 0;
    QElapsedTimer m_clock;
};

} // namespace vorn::test
