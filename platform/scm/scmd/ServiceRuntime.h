#pragma once
// One service's process while it lives: its start, the connection of its
// dispatcher, the controls sent to it and their answers, and its end.

#include "ServiceLaunch.h"
#include "scm/ServiceTypes.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <functional>
#include <optional>

namespace vorn::scm {

class ClientConnection;

class ServiceRuntime final : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(quint32 error)>;
    // Who asked the process to end: the manager (its start took too long) or the shutdown.
    enum class EndAsker { Manager, Shutdown };

    explicit ServiceRuntime(QObject* parent);
    ~ServiceRuntime() override;

    // Starts the process; 0 once it runs. The start arguments go to the
    // service when its dispatcher connects.
    quint32 launch(const LaunchPlan& plan, const QStringList& startArguments);
    qint64 processId() const;

    // Whether a connecting process is this one, by its token and process id.
    bool isOwnDispatcher(const QString& token, qint64 processId) const;
    // Takes the connection of the dispatcher and hands it the start.
    void attach(ClientConnection* dispatcher);
    bool isAttached() const;

    // done(0) once the process has taken the start, else done(error).
    void whenStarted(Done done);
    // Answers every start waiter with the error.
    void failStart(quint32 error);

    // done gets what the service's handler returned, or why it did not.
    void control(quint32 control, quint32 eventType, Done done);

    // Asks the process to end and kills it when it does not within the grace.
    void end(EndAsker asker);
    bool endedByManager() const;
    // How the process ended, for the manager's log: an end that was asked
    // for is told as such, not as a crash.
    QString endText() const;

signals:
    void statusReported(const ServiceStatus& status);
    // The process neither connected nor reported itself running in time.
    void startTimedOut();
    void processEnded();

private:
    struct PendingControl {
        quint32 control = 0;
        Done done;
        QTimer* timer = nullptr;
    };

    void onMessage(const QJsonObject& message);
    void onFinished();
    void answerControl(qint64 id, quint32 error);

    QProcess m_process;
    QString m_token;
    QStringList m_startArguments;
    QPointer<ClientConnection> m_dispatcher;
    bool m_started = false;
    std::optional<EndAsker> m_endAsker;
    bool m_killed = false;
    QList<Done> m_startWaiters;
    QHash<qint64, PendingControl> m_controls;
    qint64 m_nextControlId = 1;
    QTimer m_startTimer;
};

} // namespace vorn::scm
