#pragma once
// The kit's handle on an installed service, through the service manager.

#include <QString>
#include <QStringList>

class QtServiceController {
public:
    explicit QtServiceController(const QString& name);

    QString serviceName() const;
    bool isInstalled() const;
    bool isRunning() const;

    bool uninstall();
    bool start(const QStringList& arguments = {});
    bool stop();
    bool pause();
    bool resume();
    // Sends the user code 128 + code; code 0 to 127.
    bool sendCommand(int code);

    // The manager's error number of the last call that failed.
    quint32 error() const;

private:
    bool succeeded(quint32 error) const;

    QString m_name;
    mutable quint32 m_error = 0;
};
