#pragma once
// websimd as scripts and tests run it: a process on free ports with a
// fixture folder, its control interface, and its end on SIGTERM.

#include "RawHttpClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace vorn::websim::test {

class WebSimDaemon {
public:
    ~WebSimDaemon();

    // Starts it and waits until both ports listen; false when it did not.
    bool start(const QString& fixture);
    quint16 port() const { return m_port; }
    quint16 controlPort() const { return m_controlPort; }

    // A request to the control interface with the run's secret.
    RawReply control(const QByteArray& method, const QByteArray& path, const QJsonObject& body = {});
    // The same with these header lines instead.
    RawReply controlCarrying(const QList<QByteArray>& headers, const QByteArray& method, const QByteArray& path,
                             const QByteArray& body = {});
    // Where it wrote its ports and the control secret.
    QString portsFile() const { return m_dir.filePath(QStringLiteral("ports.json")); }
    // The requests received on a path (empty: all), oldest first.
    QJsonArray received(const QString& path = {});

    // SIGTERM, then the end; false when it did not end.
    bool terminate();
    QProcess& process() { return m_process; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    quint16 m_controlPort = 0;
    QByteArray m_secret;
};

} // namespace vorn::websim::test
