#pragma once
// The service's end of "vornPipe". It lets in only its own user, root and the
// configured group; cuts each connection's bytes into messages; runs each
// message as one task on a thread pool; queues the task's reply on
// the send thread, which hands every message back to this object's thread for
// the write; and keeps the 5-day timer that turns smart charging back on.
// Lives in the main thread, from the service's start to the process end.

#include "PipeCommandTable.h"
#include "ServiceSendQueue.h"
#include "pipe/MessageFramer.h"

#include <QFutureWatcher>
#include <QHash>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <optional>

namespace vornPipeServer {

class VornPipeServer : public QObject {
    Q_OBJECT

public:
    static VornPipeServer* instance();
    ~VornPipeServer() override;

    bool isListening() const { return m_server->isListening(); }
    // Runs on a pool thread: one request in, the reply text out (empty for none).
    QString dispatchCommand(QJsonObject request);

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
    // What the server keeps of an open connection.
    struct Client {
        quint64 id = 0; // tags its replies in the send queue
        vorn::pipe::MessageFramer framer; // bytes not yet cut into messages
    };

    void acceptClient(QLocalSocket* socket);
    void makeCurrent(QLocalSocket* socket);
    // How a request's reply is queued: the state it carries (stateOfReply of
    // its command), and, where that state may have changed since the reply
    // was made, its making again at the queue from the reply made.
    struct QueuedReply {
        QString state;
        std::function<QString(const QString& made)> readAgain;
    };
    void startDispatch(const QByteArray& message, quint64 client);
    void enqueueReply(QFutureWatcher<QString>* watcher, quint64 client, const QueuedReply& reply);
    // Requests of the connection whose replies have not been written yet.
    int pendingOf(quint64 client);
    // Ends a connection that asks faster than it is answered, with its replies.
    void cutOff(QLocalSocket* socket);

    bool m_clientConnected = false;
    PipeCommandTable m_commands;
    // Commands that may wait for the EC run on a pool of their own: while an
    // update holds the EC they can fill that one only, and the getters
    // answered from the polling thread's readings still find a thread.
    QSet<QString> m_withoutEc;
    QHash<QString, ReplyRestatement> m_restated;
    QThreadPool m_ecCommands;
    QLocalServer* m_server;
    QPointer<QLocalSocket> m_clientSocket;
    SendQueueThread* m_sendThread = nullptr;
    QTimer* m_smartChargingTimer;
    std::optional<uint> m_group;
    QHash<QLocalSocket*, Client> m_clients;
    quint64 m_lastClientId = 0;
    // Requests on the thread pool, by connection.
    QHash<quint64, int> m_dispatching;
    // Connections cut off whose requests are still on the pool: their replies go nowhere.
    QSet<quint64> m_cutOff;
};

} // namespace vornPipeServer
