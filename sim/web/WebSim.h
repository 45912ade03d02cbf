#pragma once
// The stand-in web service in a process: a real HTTP/1.1 server on loopback,
// on a thread of its own so that the caller may block on its requests.
//
//   vorn::websim::WebSim sim(fixtureFolder);
//   sim.start();                       // a free port
//   sim.script("POST", "/app/upgrade/app/check", ScriptedReply::envelope(201, "busy"));
//   ... the client talks to sim.baseUrl() ...
//   sim.received("/app/upgrade/app/check")
//
// Every member may be called from any thread.

#include "web/HttpMessage.h"
#include "web/ScriptedReply.h"
#include "web/StandInService.h"

#include <QList>
#include <QString>
#include <QThread>

namespace vorn::websim {

class HttpServer;

class WebSim {
public:
    explicit WebSim(const QString& fixtureFolder);
    ~WebSim();
    WebSim(const WebSim&) = delete;
    WebSim& operator=(const WebSim&) = delete;

    // Reads the fixture and listens on 127.0.0.1 (port 0: a free one);
    // false with errorString() when either fails.
    bool start(quint16 port = 0);
    // Ends every connection and stops listening.
    void stop();
    QString errorString() const { return m_error; }

    quint16 port() const { return m_port; }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    QString baseUrl() const;

    // The fixture's service account: what "/login" accepts (dummy values).
    QString serviceAccountName() const;
    QString serviceAccountPassword() const;

    void script(const QByteArray& method, const QString& path, const ScriptedReply& reply);
    void clearScripts();

    // Requests in the order received (path empty: all).
    QList<HttpRequest> received(const QString& path = {}) const;
    void clearReceived();
    // The verification codes the service "sent", oldest first, as the user
    // would read them; lastCode gives the latest to one address ("ada@example.com")
    // or phone ("86 13800000000"), empty when none.
    QList<SentCode> sentCodes() const { return m_service.sentCodes(); }
    QString lastCode(const QString& target) const;

    // Connections the server accepted, to tell a kept-alive connection from new ones.
    int connectionsAccepted() const;

    // Forgets tokens, scripts, records and changed state: the fixture as read.
    bool reset();

    StandInService& service() { return m_service; }

private:
    StandInService m_service;
    QThread m_thread;
    HttpServer* m_server = nullptr;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace vorn::websim
