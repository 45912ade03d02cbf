#pragma once
// scmd: the service database, the socket that callers and services' processes
// connect to, and the services' processes with their starts, controls,
// failures and recovery restarts.

#include "ConnectionLimits.h"
#include "ScmdOptions.h"
#include "ServiceRuntime.h"
#include "SocketListener.h"
#include "scm/ServiceDatabase.h"
#include "scm/ServiceRules.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>

#include <memory>

namespace vorn::scm {

class ClientConnection;

class ScmDaemon final : public QObject {
    Q_OBJECT
public:
    explicit ScmDaemon(ScmdOptions options, QObject* parent = nullptr);
    ~ScmDaemon() override;

    // Loads the database and listens; false with the reason.
    bool open(QString* error);
    // As at boot: starts every service whose start type is automatic.
    void startAutomaticServices();
    // The system's shutdown: pre-shutdown or shutdown to each service that
    // takes one, then every service's process ends; shutDown() follows.
    void shutdown();

signals:
    void shutDown();

private:
    // Requests (ScmDaemonRequests.cpp).
    void onRequest(ClientConnection* connection, const QJsonObject& request);
    void openManagerRequest(ClientConnection* c, const QJsonObject& request);
    void openServiceRequest(ClientConnection* c, const QJsonObject& request);
    void createRequest(ClientConnection* c, const QJsonObject& request);
    void deleteRequest(ClientConnection* c, const QJsonObject& request);
    void queryStatusRequest(ClientConnection* c, const QJsonObject& request);
    void queryConfigRequest(ClientConnection* c, const QJsonObject& request);
    void queryDescriptionRequest(ClientConnection* c, const QJsonObject& request);
    void changeDescriptionRequest(ClientConnection* c, const QJsonObject& request);
    void queryFailureActionsRequest(ClientConnection* c, const QJsonObject& request);
    void changeFailureActionsRequest(ClientConnection* c, const QJsonObject& request);
    void startRequest(ClientConnection* c, const QJsonObject& request);
    void controlRequest(ClientConnection* c, const QJsonObject& request);
    void shutdownRequest(ClientConnection* c, const QJsonObject& request);
    void powerRequest(ClientConnection* c, const QJsonObject& request);
    void dispatchRequest(ClientConnection* c, const QJsonObject& request);
    void deliver(ClientConnection* c, ServiceRecord& record, quint32 control, quint32 eventType,
                 ControlSource source);
    // The record the request names, or nullptr after answering why not.
    ServiceRecord* recordFor(ClientConnection* c, const QJsonObject& request);
    ServiceRecord* writableRecordFor(ClientConnection* c, const QJsonObject& request);
    // Changes the record the request names, keeps the change and answers.
    void changeRecord(ClientConnection* c, const QJsonObject& request,
                      const std::function<void(ServiceRecord&)>& change);
    bool isAdministrator(ClientConnection* c);
    void reply(ClientConnection* c, quint32 error, QJsonObject fields = {});
    void replyWithStatus(ClientConnection* c, quint32 error, const QString& name);

    // Services (ScmDaemon.cpp).
    void onConnection(int socketDescriptor);
    void startService(ServiceRecord& record, const QStringList& arguments, ServiceRuntime::Done done);
    void onStatusReported(const QString& name, const ServiceStatus& status);
    void onStartTimedOut(const QString& name);
    void onProcessEnded(const QString& name);
    void restartService(const QString& name);
    void endAllProcesses();
    ServiceRuntime* runtimeOf(const QString& name) const;
    // Writes the database; false (logged) when it cannot.
    bool save();
    // Saves a change made since `before`; a change that cannot be saved is
    // undone and gives the error to answer.
    quint32 keepChange(ServiceDatabase before);

    ScmdOptions m_options;
    ServiceDatabase m_database;
    SocketListener m_listener;
    std::shared_ptr<ConnectionLimits> m_limits = std::make_shared<ConnectionLimits>();
    QHash<QString, ServiceRuntime*> m_runtimes; // by the service's name in lower case
    bool m_shuttingDown = false;
    bool m_shutDown = false;
};

} // namespace vorn::scm
