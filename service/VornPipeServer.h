#pragma once
// The service's end of "vornPipe". It lets in only its own user, root and the
// configured group; cuts each connection's bytes into messages; runs each
// message as one task on the global thread pool; queues the task's reply on
// the send thread, which hands every message back to this object's thread for
// the write; and keeps the 5-day timer that turns smart charging back on.
// Lives in the main thread, from the service's start to the process end.

#include "PipeCommandTable.h"
#include "ServiceSendQueue.h"
#include "pipe/MessageFramer.h"

#include <QFutureWatcher>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace vornPipeServer {

class VornPipeServer : public QObject {
    Q_OBJECT

public:
    static VornPipeServer* instance();
    ~VornPipeServer() override;

    bool isListening() const { return m_server->isListening(); }
    // Runs on a pool thread: one message in, the reply text out (empty for none).
    QString dispatchCommand(const QByteArray& request);

signals:
    // Emitted by command handlers on pool threads; the timer slots run in this object's thread.
    void startChangingTimer();
    void stopChangingTimer();

public slots:
    void handleConnection();
    void handleDisconnection();
    void readDataFromClient();
    void sendDataToClient(const QString& message);

private slots:
    void startSmartChargingTimer();
    void stopSmartChargingTimer();
    void resetSmartCharging();

private:
    VornPipeServer();
    void acceptClient(QLocalSocket* socket);
    void makeCurrent(QLocalSocket* socket);
    void startDispatch(const QByteArray& message);
    void enqueueReply(QFutureWatcher<QString>* watcher);

    bool m_clientConnected = false;
    PipeCommandTable m_commands;
    QLocalServer* m_server;
    QPointer<QLocalSocket> m_clientSocket;
    SendQueueThread* m_sendThread = nullptr;
    QTimer* m_smartChargingTimer;
    std::optional<uint> m_group;
    // Bytes of each open connection not yet cut into messages.
    QHash<QLocalSocket*, vorn::pipe::MessageFramer> m_receiveBuffers;
};

} // namespace vornPipeServer
