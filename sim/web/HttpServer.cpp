/*
 * Accepts loopback connections and gives each one to an HttpConnection that is a child of the
 * server, so that close() can find them among its children.
 */
#include "web/HttpServer.h"

#include <QTcpSocket>

namespace vorn::websim {

HttpServer::HttpServer(Responder responder, QObject* parent)
    : QObject(parent), m_responder(std::move(responder))
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::accept);
}

bool HttpServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void HttpServer::close()
{
    m_server.close();
    for (HttpConnection* connection : findChildren<HttpConnection*>(Qt::FindDirectChildrenOnly))
        connection->abort();
    // Looked up again, so a connection that went away during abort() is not deleted twice.
    qDeleteAll(findChildren<HttpConnection*>(Qt::FindDirectChildrenOnly));
}

void HttpServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection())
        new HttpConnection(socket, ++m_accepted, m_responder, this);
}

} // namespace vorn::websim
