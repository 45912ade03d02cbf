/*
 * Runs an HTTP server on a thread of its own and lets m_service answer its requests, while callers
 * on other threads start, stop and query it. start() resets the service, creates the server, moves
 * it to m_thread and waits there for listen(); stop() closes and deletes it on that same thread
 * before ending the thread. m_server is also the running flag: it is null whenever the simulator
 * is stopped.
 */
#include "web/WebSim.h"

#include "web/HttpServer.h"

#include <QMetaObject>

namespace vorn::websim {

WebSim::WebSim(const QString& fixtureFolder) : m_service(fixtureFolder)
{
    m_thread.setObjectName(QStringLiteral("websim"));
}

WebSim::~WebSim()
{
    stop();
}

bool WebSim::start(quint16 port)
{
    if (m_server)
        return true;
    if (!m_service.reset(&m_error))
        return false;
    m_server = new HttpServer([this](const HttpRequest& request) { return m_service.respond(request); });
    m_server->moveToThread(&m_thread);
    m_thread.start();
    bool listening = false;
    // The thread must already run its event loop, or this blocking call would never return.
    // Because it blocks, the lambda may write the local variable by reference.
    QMetaObject::invokeMethod(
        m_server, [&] { listening = m_server->listen(port); }, Qt::BlockingQueuedConnection);
    if (!listening) {
        // The error text is copied before stop(), which deletes the server that holds it.
        m_error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(m_server->errorString());
        stop();
        return false;
    }
    m_port = m_server->port();
    return true;
}

void WebSim::stop()
{
    if (!m_server)
        return;
    // Closing and deleting must finish before quit(), since they need the event loop of the
    // server's thread.
    QMetaObject::invokeMethod(
        m_server,
        [this] {
            m_server->close();
            delete m_server;
        },
        Qt::BlockingQueuedConnection);
    m_server = nullptr;
    m_thread.quit();
    m_thread.wait();
    m_port = 0;
}

QString WebSim::baseUrl() const
{
    return QStringLiteral("http://%1:%2").arg(host()).arg(m_port);
}

QString WebSim::serviceAccountName() const
{
    return m_service.fixture().serviceAccountName();
}

QString WebSim::serviceAccountPassword() const
{
    return m_service.fixture().serviceAccountPassword();
}

void WebSim::script(const QByteArray& method, const QString& path, const ScriptedReply& reply)
{
    m_service.script(method, path, reply);
}

void WebSim::clearScripts()
{
    m_service.clearScripts();
}

QList<HttpRequest> WebSim::received(const QString& path) const
{
    QList<HttpRequest> requests = m_service.received();
    if (!path.isEmpty())
        requests.removeIf([&](const HttpRequest& request) { return request.path != path; });
    return requests;
}

void WebSim::clearReceived()
{
    m_service.clearReceived();
}

QString WebSim::lastCode(const QString& target) const
{
    const QList<SentCode> codes = sentCodes();
    // Codes are kept oldest first, so the search runs backwards and the first hit is the newest.
    for (auto it = codes.rbegin(); it != codes.rend(); ++it)
        if (it->target.compare(target, Qt::CaseInsensitive) == 0)
            return it->code;
    return {};
}

int WebSim::connectionsAccepted() const
{
    return m_server ? m_server->connectionsAccepted() : 0;
}

bool WebSim::reset()
{
    return m_service.reset(&m_error);
}

} // namespace vorn::websim
