// websimd as scripts and tests run it: a process on free ports, its control
// interface, its log, and its end on SIGTERM.
#include "RawHttpClient.h"
#include "WebSimDaemon.h"
#include "WebSimTestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

namespace vorn::websim::test {
namespace {

// Each test gets a process of its own, with its own ports, secret and records, so nothing received
// or scripted in one test shows up in another.
class WebSimDaemonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process's error output goes into the failure message, as it may be the only hint why
        // the start failed.
        ASSERT_TRUE(m_daemon.start(sampleFixture())) << m_daemon.process().readAllStandardError().toStdString();
        port = m_daemon.port();
    }

    RawReply control(const QByteArray& method, const QByteArray& path, const QJsonObject& body = {})
    {
        return m_daemon.control(method, path, body);
    }

    WebSimDaemon m_daemon;
    quint16 port = 0;
};

TEST_F(WebSimDaemonTest, ServesTheFixtureIsScriptedThroughItsControlPortAndLogsNoSecret)
{
    RawHttpClient client;
    ASSERT_TRUE(client.connectTo(port));
    client.send(RawHttpClient::loginRequest("vorn-sample-service", "sample-service-password"));
    const QByteArray token =
        QJsonDocument::fromJson(client.readReply().value_or(RawReply{}).body)["data"]["Authorization"].toString().toLatin1();
    ASSERT_FALSE(token.isEmpty());

    // The script holds for one request. The first check below gets its code 201 and extra header,
    // and the second, identical one gets the fixture's answer again.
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
              "EC_v2.15_b1");

    // Both requests are on record, the scripted one included.
    const QJsonArray received = m_daemon.received(QStringLiteral("/app/upgrade/ec/check"));
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0]["headers"]["Authorization"].toString().toLatin1(), token);
    // The body is recorded as text inside the JSON, so it has to be parsed a second time.
    EXPECT_EQ(QJsonDocument::fromJson(received[1]["body"].toString().toUtf8())["ecVersion"].toString(), "2.00");
    EXPECT_EQ(control("DELETE", "/received").status, 200);
    // The list is empty although a DELETE has just run: requests to the control interface are not
    // recorded themselves.
    EXPECT_TRUE(QJsonDocument::fromJson(control("GET", "/received").body).array().isEmpty());
    EXPECT_EQ(control("POST", "/scripts", {{"envelope", QJsonObject{}}}).status, 400) << "a script needs a path";

    EXPECT_EQ(control("POST", "/codes/next", {{"code", "12345"}}).status, 400) << "a code is four digits";
    // Fixing the code gives the log search at the end a known value. The leading zero matters:
    // kept as a number, 0417 would come back as 417.
    ASSERT_EQ(control("POST", "/codes/next", {{"code", "0417"}}).status, 200);
    client.send(RawHttpClient::request(
        "POST", "/terminaluser/sendVerifyCodeEmail",
        "data=" + QUrl::toPercentEncoding(R"({"email":"new@example.com","verificationType":"register_email"})"),
        {"Content-Type: application/x-www-form-urlencoded;charset=UTF-8", "Authorization: " + token}));
    EXPECT_EQ(QJsonDocument::fromJson(client.readReply().value_or(RawReply{}).body)["code"].toInt(), 200);
    const QJsonArray codes = QJsonDocument::fromJson(control("GET", "/codes").body).array();
    // One code only: neither the refused 12345 nor setting the next code counts as a code sent.
    ASSERT_EQ(codes.size(), 1);
    EXPECT_EQ(codes[0]["target"].toString(), "new@example.com");
    const QString code = codes[0]["code"].toString();
    EXPECT_EQ(code, "0417");

    // The process has to end before its output is read, so that the search covers what it writes
    // while closing down too.
    ASSERT_TRUE(m_daemon.terminate());
    EXPECT_EQ(m_daemon.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_daemon.process().exitCode(), 0);
    const QByteArray log = m_daemon.process().readAllStandardOutput() + m_daemon.process().readAllStandardError();
    // Shows that the log was captured at all; with an empty one the absences checked below would
    // prove nothing.
    EXPECT_TRUE(log.contains("POST /app/upgrade/ec/check -> 200"));
    EXPECT_FALSE(log.contains("sample-service-password"));
    EXPECT_FALSE(log.contains(token));
    // As a number of its own, not a part of a longer one.
    EXPECT_FALSE(QString::fromUtf8(log).contains(QRegularExpression("(^|\\D)" + code + "(\\D|$)")));
}

// What it received holds the users' passwords and tokens: only the run's
// own user, who can read the ports file, gets through the control interface.
TEST_F(WebSimDaemonTest, TheControlInterfaceAnswersOnlyTheSecretOfTheOwnersPortsFile)
{
    // Qt reports the file owner's rights and the current user's rights as separate flags, so both
    // sets are masked out. A bit that remains would give access to the group or to others.
    QFile portsFile(m_daemon.portsFile());
    EXPECT_EQ(portsFile.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                          | QFileDevice::WriteUser),
              QFileDevice::Permissions());
    ASSERT_TRUE(portsFile.open(QIODevice::ReadOnly));
    const QByteArray secret = QJsonDocument::fromJson(portsFile.readAll())["controlSecret"].toString().toLatin1();
    ASSERT_GE(secret.size(), 32);

    RawHttpClient client;
    ASSERT_TRUE(client.connectTo(port));
    // Puts a password on record first, so that the refused requests below have something they
    // could give away.
    client.send(RawHttpClient::loginRequest("vorn-sample-service", "sample-service-password"));
    ASSERT_TRUE(client.readReply());

    // Near misses of the secret: no header, an empty value, one character short, one too many, the
    // first character changed, and the right secret under another header name. The changed
    // character becomes 1 if it was 0 and 0 otherwise, so it differs whatever the secret is.
    const QList<QByteArray> refused[]{
        {},
        {"Control-Secret: "},
        {"Control-Secret: " + secret.left(secret.size() - 1)},
        {"Control-Secret: " + secret + "0"},
        {"Control-Secret: " + QByteArray(secret).replace(0, 1, secret.startsWith('0') ? "1" : "0")},
        {"Authorization: " + secret},
    };
    for (const QList<QByteArray>& headers : refused) {
        // value(0) gives empty text for the row without headers, where reading the first element
        // would be invalid.
        SCOPED_TRACE(headers.value(0).toStdString());
        for (const auto& [method, path] : {std::pair{"GET", "/received"}, {"GET", "/codes"}, {"DELETE", "/received"},
                                           {"POST", "/reset"}, {"GET", "/status"}}) {
            const RawReply reply = m_daemon.controlCarrying(headers, method, path);
            EXPECT_EQ(reply.status, 403) << method << " " << path;
            EXPECT_FALSE(reply.body.contains("sample-service-password")) << method << " " << path;
        }
        // If it were accepted, this script would take the next /login request, which the sign-in
        // at the end would notice.
        EXPECT_EQ(m_daemon.controlCarrying(headers, "POST", "/scripts", R"({"path":"/login","drop":true})").status,
                  403);
    }
    // Refused requests changed nothing: the sign-in is still on record, no script took the path.
    const QJsonArray received = m_daemon.received(QStringLiteral("/login"));
    // Counted before the second sign-in below, which uses the same path.
    ASSERT_EQ(received.size(), 1);
    EXPECT_TRUE(received[0]["body"].toString().contains("sample-service-password"));
    client.send(RawHttpClient::loginRequest("vorn-sample-service", "sample-service-password"));
    EXPECT_EQ(client.readReply().value_or(RawReply{}).status, 200);
}

} // namespace
} // namespace vorn::websim::test
