// The shipped scheme is https with peer verification: a service whose
// certificate the machine does not trust is refused before anything is sent,
// and the same service is reached once its certificate is trusted.

#include "web/frame/WebExchange.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A server on loopback makes its own certificate with the openssl command, and one test puts the
// same request to it twice through vorn::web::exchange: first under Qt's default TLS
// configuration, then with that certificate added to the default's CA list. The server adds up the
// bytes it reads, which tells a connection given up in the handshake from a request that arrived.
// The client learns the address from environment variables, so the server has to listen before
// they are set.
const QByteArray replyBody = R"({"code":200,"data":{}})";

// An https server on loopback with a certificate of its own making, which
// answers every request with an empty envelope.
class SelfSignedServer {
public:
    bool start()
    {
        const QString key = m_dir.filePath(QStringLiteral("key.pem"));
        const QString certificate = m_dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        // The certificate is self-signed, so it can later serve as its own CA. The subjectAltName
        // has to name the IP address, because the client connects by address and would refuse a
        // name that does not match even from a trusted issuer. With -nodes the key is written
        // unencrypted and can be read without a passphrase.
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-keyout", key, "-out", certificate, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                       "subjectAltName=IP:127.0.0.1"});
        // waitForFinished also gives false when the program could not be started, so a machine
        // without openssl ends here.
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return false;
        // value(0) yields a null certificate when the file holds none, which the check below turns
        // into a failed start.
        m_certificate = QSslCertificate::fromPath(certificate).value(0);
        QFile keyFile(key);
        if (m_certificate.isNull() || !keyFile.open(QIODevice::ReadOnly))
            return false;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(m_certificate);
        configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
        // This concerns the server's view of its clients: it asks them for no certificate. The
        // client's own check of the server is not loosened by it.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(configuration);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied until
            // it gives null.
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket] {
                    // These are decrypted bytes, so a handshake that fails adds nothing to the
                    // count.
                    m_requestBytes += socket->readAll().size();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                                  + QByteArray::number(replyBody.size()) + "\r\nConnection: close\r\n\r\n"
                                  + replyBody);
                    socket->disconnectFromHost();
                });
        });
        // No port is given, so the system picks a free one, and port() means something only after
        // this call.
        return m_server.listen(QHostAddress::LocalHost);
    }

    quint16 port() const { return m_server.serverPort(); }
    QSslCertificate certificate() const { return m_certificate; }
    qint64 requestBytes() const { return m_requestBytes; }

private:
    QTemporaryDir m_dir;
    QSslServer m_server;
    QSslCertificate m_certificate;
    qint64 m_requestBytes = 0;
};

vorn::web::WebReply askWithoutToken()
{
    vorn::web::WebRequest request;
    request.path = QStringLiteral("/app/upgrade/app/check");
    request.body = "{}";
    request.token = QString();
    return vorn::web::exchange(request);
}

TEST(HttpsTest, UntrustedCertificateIsRefused)
{
    ASSERT_TRUE(QSslSocket::supportsSsl());
    SelfSignedServer server;
    ASSERT_TRUE(server.start());
    // The scheme is left to its shipped value.
    qunsetenv("VORN_WEBSERVICESCHEME");
    qputenv("VORN_WEBSERVICEHOST", "127.0.0.1");
    qputenv("VORN_WEBSERVICEPORT", QByteArray::number(server.port()));

    const vorn::web::WebReply refused = askWithoutToken();
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.errorName, QStringLiteral("SslHandshakeFailedError"));
    // Zero bytes show that the refusal came before any part of the request, its path and headers
    // included, was sent.
    EXPECT_EQ(server.requestBytes(), 0);

    const QSslConfiguration shipped = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = shipped;
    trusting.addCaCertificate(server.certificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    const vorn::web::WebReply trusted = askWithoutToken();
    // The default configuration is shared by the whole process, so it is put back before the
    // expectations are looked at.
    QSslConfiguration::setDefaultConfiguration(shipped);
    EXPECT_TRUE(trusted.ok) << trusted.errorText.toStdString();
    EXPECT_EQ(trusted.body, replyBody);
    EXPECT_GT(server.requestBytes(), 0);
}

} // namespace
