/*
 * Runs websimd as a child process and talks to its control port over HTTP. start() has to succeed
 * first, as it reads the ports and the secret the other calls use from the file the process
 * writes. Each control request opens its own connection and waits for one reply; a failed connect
 * or missing reply gives status 0.
 */
#include "WebSimDaemon.h"

#include "support/EventWaits.h"

#include <QFile>
#include <QJsonDocument>
#include <QUrl>

#include <csignal>

namespace vorn::websim::test {

WebSimDaemon::~WebSimDaemon()
{
    // Ends a process still running and waits for it, so that it is gone before m_dir removes the
    // folder with its ports file.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool WebSimDaemon::start(const QString& fixture)
{
    const QString portsFile = this->portsFile();
    m_process.setProgram(QStringLiteral(WEBSIMD_PATH));
    m_process.setArguments({QStringLiteral("--fixture"), fixture, QStringLiteral("--ports-file"), portsFile});
    m_process.start();
    // The wait also ends when the process does, so a failed start need not use up the time limit.
    // Hence the second look for the file.
    if (!m_process.waitForStarted()
        || !vorn::test::waitUntil([&] { return QFile::exists(portsFile) || m_process.state() == QProcess::NotRunning; })
        || !QFile::exists(portsFile))
        return false;
    QFile file(portsFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject ports = QJsonDocument::fromJson(file.readAll()).object();
    m_port = quint16(ports.value(QStringLiteral("port")).toInt());
    m_controlPort = quint16(ports.value(QStringLiteral("controlPort")).toInt());
    m_secret = ports.value(QStringLiteral("controlSecret")).toString().toLatin1();
    // A missing or unreadable member reads as 0 or as empty text, so this also catches an
    // incomplete file.
    return m_port != 0 && m_controlPort != 0 && !m_secret.isEmpty();
}

RawReply WebSimDaemon::control(const QByteArray& method, const QByteArray& path, const QJsonObject& body)
{
    // An empty object sends no body at all, not "{}".
    return controlCarrying({"Control-Secret: " + m_secret}, method, path,
                           body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson());
}

RawReply WebSimDaemon::controlCarrying(const QList<QByteArray>& headers, const QByteArray& method,
                                       const QByteArray& path, const QByteArray& body)
{
    RawHttpClient client;
    if (!client.connectTo(m_controlPort))
        return {};
    client.send(RawHttpClient::request(method, path, body, headers));
    return client.readReply().value_or(RawReply{});
}

QJsonArray WebSimDaemon::received(const QString& path)
{
    const QByteArray query = path.isEmpty() ? QByteArray() : "?path=" + QUrl::toPercentEncoding(path);
    return QJsonDocument::fromJson(control("GET", "/received" + query).body).array();
}

bool WebSimDaemon::terminate()
{
    ::kill(pid_t(m_process.processId()), SIGTERM);
    return m_process.waitForFinished(30000);
}

} // namespace vorn::websim::test
