#pragma once
// The service behind the HTTP server: the token check, the routes, the
// replies tests script, and the record of every request received. Called on
// the server's thread; the other members may be called from any thread.

#include "web/HttpMessage.h"
#include "web/RouteTable.h"
#include "web/ScriptedReply.h"
#include "web/ServiceState.h"

#include <QList>
#include <QMutex>
#include <functional>

namespace vorn::websim {

class StandInService {
public:
    explicit StandInService(const QString& fixtureFolder);

    // Reads the fixture anew and forgets tokens, scripts and records.
    bool reset(QString* error);

    ReplyPlan respond(const HttpRequest& request);

    // path: the request's path or a route's pattern ("/backgrounds/picture/{guid}");
    // method empty for any. A later script for the same route comes first.
    void script(const QByteArray& method, const QString& path, const ScriptedReply& reply);
    void clearScripts();

    QList<HttpRequest> received() const;
    void clearReceived();

    // The verification codes "sent", oldest first.
    QList<SentCode> sentCodes() const;

    // The fixture as last read (cheap: its documents are shared).
    Fixture fixture() const;

    // Runs f with the state under the service's lock (tests reading codes, ...).
    void withState(const std::function<void(ServiceState&)>& f);

    // Called after each reply with a line naming method, path and status
    // (never bodies or headers: they carry passwords, tokens and codes).
    void setAccessLog(std::function<void(const QString&)> log);

private:
    struct Script {
        QByteArray method;
        QString path;
        ScriptedReply reply;
    };

    HttpResponse serve(const HttpRequest& request);
    std::optional<ScriptedReply> takeScript(const HttpRequest& request, const Route* route);

    mutable QMutex m_mutex;
    ServiceState m_state;
    RouteTable m_routes;
    QList<Script> m_scripts;
    QList<HttpRequest> m_received;
    std::function<void(const QString&)> m_accessLog;
};

} // namespace vorn::websim
