#pragma once
// scmd's listening socket, open to every local user. Qt's local server stops
// listening for good, and removes its socket file, when one accept fails (as
// it does when the process has no file descriptor left): here a failed accept
// is logged and the socket goes on listening, after a short pause so that a
// lasting failure does not spin.

#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

namespace vorn::scm {

class SocketListener final : public QObject {
    Q_OBJECT
public:
    explicit SocketListener(QObject* parent = nullptr);
    ~SocketListener() override;

    // False with the reason.
    bool listen(const QString& path, QString* error);
    // Stops listening and removes the socket file.
    void close();

signals:
    // A new connection: a connected socket that the receiver owns.
    void accepted(int socketDescriptor);

private:
    void acceptPending();

    int m_fd = -1;
    QString m_path;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_retry;
    bool m_failing = false; // logged once until an accept succeeds again
};

} // namespace vorn::scm
