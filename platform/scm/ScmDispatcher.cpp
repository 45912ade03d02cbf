/*
 * Serves one service over a connection to the manager: the dispatcher's thread reads messages
 * until the connection ends, while the service's entry runs on a second thread. The token opens
 * the connection and a start message launches the entry, which can then register a handler and
 * report states. m_mutex guards m_socket and m_registration and keeps written lines whole; reading
 * goes on without it. Reporting SERVICE_STOPPED shuts the socket down, which ends the read loop
 * and, once the entry returns, the dispatcher.
 */
#include "scm/ScmDispatcher.h"

#include "scm/LineSocket.h"
#include "scm/ScmEndpoint.h"
#include "scm/ScmProtocol.h"
#include "scm/ScmTiming.h"
#include "scm/ServiceErrors.h"
#include "scm/ServiceJson.h"
#include "timing/Timing.h"

#include <QJsonArray>

#include <thread>

namespace vorn::scm {

namespace {

// The token is for this process alone: the programs the service starts must
// not inherit it.
QByteArray takeToken()
{
    const QByteArray token = qgetenv(dispatchTokenVariable);
    qunsetenv(dispatchTokenVariable);
    return token;
}

bool connectAsService(LineSocket& socket, const QByteArray& token)
{
    if (token.isEmpty() || !socket.connectTo(scmSocketPath()))
        return false;
    const QJsonObject hello{{"op", QLatin1String(protocol::dispatch)},
                            {"token", QString::fromLatin1(token)}};
    QByteArray line;
    return socket.write(protocol::encode(hello))
        && socket.readLine(&line, timing::replyMarginMs, protocol::maxLineBytes)
               == LineSocket::ReadResult::Line
        && uintValue(protocol::decode(line), "error", RPC_S_SERVER_UNAVAILABLE) == NO_ERROR;
}

} // namespace

quint32 ScmDispatcher::startServiceCtrlDispatcher(const QString& name, ServiceMainFunction serviceMain)
{
    LineSocket socket;
    // The token leaves the environment even when connecting fails, so a second call finds none.
    if (!connectAsService(socket, takeToken()))
        return ERROR_FAILED_SERVICE_CONTROLLER_CONNECT;
    {
        // Published only after the manager accepted the token; until then registrations and
        // statuses are refused.
        QMutexLocker lock(&m_mutex);
        m_socket = &socket;
    }

    std::thread entry;
    QByteArray line;
    while (socket.readLine(&line, -1, protocol::maxLineBytes) == LineSocket::ReadResult::Line) {
        const QJsonObject message = protocol::decode(line);
        const QString op = message.value("op").toString();
        // A second start is ignored: assigning to a joinable std::thread would terminate the
        // process.
        if (op == QLatin1String(protocol::start) && !entry.joinable()) {
            // The name comes first: a start with "a" and "b" passes name, a, b.
            QStringList arguments{name};
            for (const QJsonValue& v : message.value("arguments").toArray())
                arguments.append(v.toString());
            entry = std::thread(serviceMain, arguments);
            send(protocol::encode({{"op", QLatin1String(protocol::started)}}));
        } else if (op == QLatin1String(protocol::control)) {
            RegisteredHandler handler;
            {
                // The handler is copied and then called without the lock, since it may call
                // setServiceStatus, which takes the same non-recursive mutex.
                QMutexLocker lock(&m_mutex);
                handler = m_registration.handler();
            }
            const quint32 result = handler.call(uintValue(message, "control"), uintValue(message, "eventType"));
            send(protocol::encode({{"op", QLatin1String(protocol::controlled)},
                                   {"id", message.value("id")},
                                   {"result", double(result)}}));
        }
    }

    {
        // socket is local, so m_socket must be cleared before the function returns. The lock is
        // released before the join, since the entry may still call setServiceStatus, which then
        // returns ERROR_INVALID_HANDLE.
        QMutexLocker lock(&m_mutex);
        m_socket = nullptr;
        m_registration.clear();
    }
    if (entry.joinable())
        entry.join();
    return NO_ERROR;
}

StatusHandle ScmDispatcher::registerServiceCtrlHandlerEx(const QString&, HandlerFunction handler,
                                                         void* context, quint32* error)
{
    // One service per process: as for any own-process service, the name is
    // not checked against the manager's.
    QMutexLocker lock(&m_mutex);
    if (const quint32 failure = HandlerRegistration::check(m_socket != nullptr, handler)) {
        if (error)
            *error = failure;
        return 0;
    }
    return m_registration.add(handler, context);
}

quint32 ScmDispatcher::setServiceStatus(StatusHandle handle, const ServiceStatus& status)
{
    QMutexLocker lock(&m_mutex);
    if (!m_socket || !m_registration.isCurrent(handle))
        return ERROR_INVALID_HANDLE;
    const QByteArray line = protocol::encode(
        {{"op", QLatin1String(protocol::status)}, {"status", toJson(status)}});
    if (!m_socket->write(line))
        return ERROR_INVALID_HANDLE;
    // Stopped is the last word: the dispatcher ends and the handle with it.
    if (status.currentState == SERVICE_STOPPED) {
        m_registration.endHandle();
        // The dispatcher's readLine returns Closed once the lines already buffered are used up.
        m_socket->shutdown();
    }
    return NO_ERROR;
}

bool ScmDispatcher::send(const QByteArray& line)
{
    QMutexLocker lock(&m_mutex);
    return m_socket && m_socket->write(line);
}

} // namespace vorn::scm
