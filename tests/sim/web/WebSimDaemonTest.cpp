// websimd as scripts and tests run it: a process on free ports, its control
// interface, its log, and its end on SIGTERM.
#include "RawHttpClient.h"
#include "WebSimTestSupport.h"

#include "support/EventWaits.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <csignal>

namespace vorn::websim::test {
namespace {

class WebSimDaemonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_daemon.setProgram(QStringLiteral(WEBSIMD_PATH));
        m_daemon.setArguments({"--fixture", sampleFixture(), "--ports-file", m_dir.filePath("ports.json")});
        m_daemon.start();
        ASSERT_TRUE(m_daemon.waitForStarted());
        ASSERT_TRUE(vorn::test::waitUntil([&] { return QFile::exists(m_dir.filePath("ports.json")); }));
        QFile file(m_dir.filePath("ports.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject ports = QJsonDocument::fromJson(file.readAll()).object();
        port = quint16(ports.value("port").toInt());
        controlPort = quint16(ports.value("controlPort").toInt());
    }

    void TearDown() override
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.kill();
            m_daemon.waitForFinished();
        }
    }

    RawReply control(const QByteArray& method, const QByteArray& path, const QJsonObject& body = {})
    {
        RawHttpClient client;
        EXPECT_TRUE(client.connectTo(controlPort));
        client.send(RawHttpClient::request(method, path, body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson()));
        return client.readReply().value_or(RawReply{});
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
    quint16 port = 0;
    quint16 controlPort = 0;
};

TEST_F(WebSimDaemonTest, ServesTheFixtureIsScriptedThroughItsControlPortAndLogsNoSecret)
{
    RawHttpClient client;
    ASSERT_TRUE(client.connectTo(port));
    client.send(RawHttpClient::loginRequest("vorn-sample-service", "sample-service-password"));
    const QByteArray token =
        QJsonDocument::fromJson(client.readReply().value_or(RawReply{}).body)["data"]["Authorization"].toString().toLatin1();
    ASSERT_FALSE(token.isEmpty());

    EXPECT_EQ(control("POST", "/scripts",
                      {{"method", "POST"}, {"path", "/app/upgrade/ec/check"}, {"times", 1},
                       {"headers", QJsonObject{{"X-Scripted", "yes"}}},
                       {"envelope", QJsonObject{{"code", 201}, {"msg", "busy"}}}})
                  .status,
              200);
    client.send(authorizedJson("/app/upgrade/ec/check", token, {{"ecVersion", "2.00"}}));
    const RawReply scripted = client.readReply().value_or(RawReply{});
    EXPECT_EQ(QJsonDocument::fromJson(scripted.body)["code"].toInt(), 201);
    EXPECT_EQ(scripted.headers.value("x-scripted"), "yes");
    client.send(authorizedJson("/app/upgrade/ec/check", token, {{"ecVersion", "2.00"}}));
    EXPECT_EQ(QJsonDocument::fromJson(client.readReply().value_or(RawReply{}).body)["data"]["ecVersionName"].toString(),
              "EC_v2.05_b1");

    const QJsonArray received = QJsonDocument::fromJson(control("GET", "/received?path=%2Fapp%2Fupgrade%2Fec%2Fcheck").body).array();
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0]["headers"]["Authorization"].toString().toLatin1(), token);
    EXPECT_EQ(QJsonDocument::fromJson(received[1]["body"].toString().toUtf8())["ecVersion"].toString(), "2.00");
    EXPECT_EQ(control("DELETE", "/received").status, 200);
    EXPECT_TRUE(QJsonDocument::fromJson(control("GET", "/received").body).array().isEmpty());
    EXPECT_EQ(control("POST", "/scripts", {{"envelope", QJsonObject{}}}).status, 400) << "a script needs a path";

    client.send(RawHttpClient::request(
        "POST", "/terminaluser/sendVerifyCodeEmail",
        "data=" + QUrl::toPercentEncoding(R"({"email":"new@example.com","verificationType":"register_email"})"),
        {"Content-Type: application/x-www-form-urlencoded;charset=UTF-8", "Authorization: " + token}));
    EXPECT_EQ(QJsonDocument::fromJson(client.readReply().value_or(RawReply{}).body)["code"].toInt(), 200);
    const QJsonArray codes = QJsonDocument::fromJson(control("GET", "/codes").body).array();
    ASSERT_EQ(codes.size(), 1);
    EXPECT_EQ(codes[0]["target"].toString(), "new@example.com");
    const QByteArray code = codes[0]["code"].toString().toLatin1();
    EXPECT_EQ(code.size(), 6);

    ::kill(pid_t(m_daemon.processId()), SIGTERM);
    ASSERT_TRUE(m_daemon.waitForFinished(30000));
    EXPECT_EQ(m_daemon.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_daemon.exitCode(), 0);
    const QByteArray log = m_daemon.readAllStandardOutput() + m_daemon.readAllStandardError();
    EXPECT_TRUE(log.contains("POST /app/upgrade/ec/check -> 200"));
    EXPECT_FALSE(log.contains("sample-service-password"));
    EXPECT_FALSE(log.contains(token));
    EXPECT_FALSE(log.contains(code));
}

} // namespace
} // namespace vorn::websim::test
