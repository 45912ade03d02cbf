// The stand-in service's HTTP as clients meet it: raw connections for what
// a connection carries, Qt's network access for what the web client uses.
#include "RawHttpClient.h"
#include "WebSimTestSupport.h"

#include "web/RequestBodies.h"
#include "web/WebSim.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vorn::websim::test {
namespace {

const QByteArray kCheckPath = "/app/upgrade/app/check";

// The reply once Qt's network access has finished it, as the web client waits for it.
QNetworkReply* waitFinished(QNetworkReply* reply)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished emits no further signal, and exec would then wait for
    // ever.
    if (!reply->isFinished())
        loop.exec();
    return reply;
}

// Gives each test a WebSim of its own, so connection counts, recorded requests, tokens and scripts
// do not carry over from one test to another.
class WebSimHttpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.start()) << sim.errorString().toStdString(); }

    // Login is the first request on the connection, so whatever a test sends next already reuses
    // it. Failures here do not stop the test, since a function that returns a value can only use
    // EXPECT; the caller then goes on with an empty token.
    QByteArray connectAndSignIn(RawHttpClient& client)
    {
        EXPECT_TRUE(client.connectTo(sim.port()));
        const QByteArray token = signIn(client, sim);
        EXPECT_FALSE(token.isEmpty());
        return token;
    }

    WebSim sim{sampleFixture()};
};

TEST_F(WebSimHttpTest, SecondRequestOnAKeptAliveConnectionIsAnswered)
{
    RawHttpClient client;
    const QByteArray token = connectAndSignIn(client);
    client.send(authorizedJson(kCheckPath, token, {{"appVersion", "1.60"}}));
    const std::optional<RawReply> reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->headers.value("connection"), "keep-alive");
    EXPECT_EQ(QJsonDocument::fromJson(reply->body)["data"]["appVersionName"].toString(), "Vorn_v1.61_b1");
    EXPECT_EQ(sim.connectionsAccepted(), 1);
    EXPECT_EQ(sim.received(QString::fromLatin1(kCheckPath)).value(0).connection,
              sim.received(QStringLiteral("/login")).value(0).connection);
}

TEST_F(WebSimHttpTest, PipelinedRequestsAreAnsweredInOrder)
{
    RawHttpClient client;
    const QByteArray token = connectAndSignIn(client);
    // Both requests leave in one write, so the second may already be waiting while the first is
    // answered. Their versions differ, which makes swapped replies visible.
    client.send(authorizedJson(kCheckPath, token, {{"appVersion", "1.60"}})
                + authorizedJson(kCheckPath, token, {{"appVersion", "1.61"}}));
    const std::optional<RawReply> first = client.readReply();
    const std::optional<RawReply> second = client.readReply();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(QJsonDocument::fromJson(first->body)["data"]["appVersionName"].toString(), "Vorn_v1.61_b1");
    EXPECT_EQ(QJsonDocument::fromJson(second->body)["data"]["appVersionName"].toString(), "");
}

TEST_F(WebSimHttpTest, ChunkedBodyArrivingInPiecesIsJoined)
{
    RawHttpClient client;
    const QByteArray token = connectAndSignIn(client);
    client.send("POST /app/upgrade/app/check HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
                "Authorization: " + token + "\r\nContent-Type: application/json\r\n\r\n");
    // The size before each chunk is hexadecimal: 7 bytes, then e for 14, then 1, which makes the
    // 22 bytes of {"appVersion": "1.60"}. The split falls inside the member name, and the
    // extension after the semicolon must not be read as part of the size.
    client.send("7;ext=1\r\n{\"appVe\r\n");
    client.send("e\r\nrsion\": \"1.60\"\r\n1\r\n}\r\n");
    // The zero chunk ends the data, but the request ends only at the blank line after the trailer.
    // Bytes left unread here would be taken for the start of the next request.
    client.send("0\r\nX-Trailer: 1\r\n\r\n");
    const std::optional<RawReply> reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    const HttpRequest received = sim.received(QString::fromLatin1(kCheckPath)).value(0);
    EXPECT_TRUE(received.chunked);
    EXPECT_EQ(received.body, R"({"appVersion": "1.60"})");
    EXPECT_EQ(QJsonDocument::fromJson(reply->body)["data"]["appVersionName"].toString(), "Vorn_v1.61_b1");
}

TEST_F(WebSimHttpTest, ExpectContinueIsAnsweredBeforeTheBody)
{
    RawHttpClient client;
    const QByteArray token = connectAndSignIn(client);
    // Only the head is sent, with two body bytes announced. The body must wait until 100 has been
    // read, or the test could not tell that the server answered first.
    client.send("POST /app/upgrade/app/check HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
                "Authorization: " + token + "\r\nContent-Length: 2\r\n\r\n");
    const std::optional<RawReply> interim = client.readReply();
    ASSERT_TRUE(interim);
    EXPECT_EQ(interim->status, 100);
    client.send("{}");
    const std::optional<RawReply> reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
}

TEST_F(WebSimHttpTest, MultipartUploadFromQtIsReadPartByPart)
{
    QNetworkAccessManager network;
    // Qt reads the multipart while it sends, so it must outlive the request; setParent below hands
    // it to the reply, which deletes it.
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart data;
    data.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"data\""));
    data.setBody(R"({"email":"a@example.com"})");
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"icon.png\""));
    file.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
    // The length is given because the data holds a zero byte, at which a plain C string would end.
    // The line end followed by two hyphens looks like the start of a delimiter and must stay part
    // of the data.
    const QByteArray picture("\x89PNG\r\n\x1a\n\0\r\n--binary", 18);
    file.setBody(picture);
    multipart->append(data);
    multipart->append(file);
    QNetworkRequest request(QUrl(sim.baseUrl() + QStringLiteral("/terminaluser/updateImage")));
    std::unique_ptr<QNetworkReply> reply(waitFinished(network.post(request, multipart)));
    multipart->setParent(reply.get());

    const HttpRequest received = sim.received(QStringLiteral("/terminaluser/updateImage")).value(0);
    const QList<MultipartPart> parts = parseMultipart(received.headers.value("Content-Type"), received.body);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].name, "data");
    EXPECT_EQ(parts[0].data, R"({"email":"a@example.com"})");
    EXPECT_EQ(parts[1].name, "file");
    EXPECT_EQ(parts[1].fileName, "icon.png");
    EXPECT_EQ(parts[1].contentType, "image/png");
    EXPECT_EQ(parts[1].data, picture);
}

// A part whose blank line after its head is the line end of the next
// delimiter has no data line: the body does not follow the form.
TEST(WebSimMultipartTest, BodiesThatDoNotFollowTheFormGiveNoParts)
{
    const QByteArray contentType = "multipart/form-data; boundary=b";
    // With boundary b a delimiter line is --b and the last one --b--. In the first body the faulty
    // part a also costs the well-formed part c: the result is all parts or none. The others have
    // the closing delimiter straight after the head, no closing delimiter at all, and a line that
    // only begins like a delimiter.
    const QByteArray cases[]{
        "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n--b\r\n"
        "Content-Disposition: form-data; name=\"c\"\r\n\r\nmore\r\n--b--\r\n",
        "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n--b--\r\n",
        "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\ndata",
        "--bX\r\n",
    };
    for (const QByteArray& body : cases)
        EXPECT_TRUE(parseMultipart(contentType, body).isEmpty()) << body.toStdString();
    // One more line end gives the part a data line of zero bytes, which is valid: the line end
    // after the head's blank line now belongs to the delimiter.
    const QList<MultipartPart> empty =
        parseMultipart(contentType, "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n\r\n--b--\r\n");
    ASSERT_EQ(empty.size(), 1);
    EXPECT_EQ(empty[0].data, "");
}

TEST(WebSimDownloadTest, LargeDownloadCarriesItsLengthAndFileName)
{
    TempFixture fixture;
    QByteArray package(24 * 1024 * 1024, Qt::Uninitialized);
    // The pattern repeats every 251 bytes, which divides no power of two: a 4096-byte block lost
    // or sent twice shifts it by 80, so the comparison notices.
    for (qsizetype i = 0; i < package.size(); ++i)
        package[i] = char(i * 7 % 251);
    fixture.writeFile(QStringLiteral("packages/big.bin"), package);
    // Links the name in the request path to the file. The reply's file name comes from
    // packages/big.bin, not from BIOS_v9.00.
    fixture.writeDocument(QStringLiteral("updates"),
                          {{"bios", QJsonArray{QJsonObject{{"versionName", "BIOS_v9.00"}, {"file", "packages/big.bin"}}}}});
    WebSim sim(fixture.path());
    ASSERT_TRUE(sim.start());
    RawHttpClient client;
    ASSERT_TRUE(client.connectTo(sim.port()));
    // A token belongs to the server, not to a connection: this one is fetched over the raw client
    // and used by Qt's network access on another.
    const QByteArray token = signIn(client, sim);

    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(sim.baseUrl() + QStringLiteral("/app/upgrade/bios/upgrade/BIOS_v9.00")));
    request.setRawHeader("Authorization", token);
    std::unique_ptr<QNetworkReply> reply(waitFinished(network.get(request)));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), package.size());
    EXPECT_EQ(reply->rawHeader("Content-Disposition"), "attachment; filename=big.bin");
    EXPECT_TRUE(reply->readAll() == package);
}

TEST_F(WebSimHttpTest, ConnectionsAreServedAtOnce)
{
    // A reply that hangs after its headers holds up no other connection.
    sim.script("POST", QString::fromLatin1(kCheckPath), [] {
        ScriptedReply stall;
        stall.stallAfterHeaders = true;
        return stall;
    }());
    RawHttpClient stalled;
    const QByteArray stalledToken = connectAndSignIn(stalled);
    stalled.send(authorizedJson(kCheckPath, stalledToken, {}));

    constexpr int kClients = 8;
    std::vector<std::unique_ptr<RawHttpClient>> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.push_back(std::make_unique<RawHttpClient>());
        ASSERT_TRUE(clients.back()->connectTo(sim.port()));
    }
    // All eight requests are sent before the first reply is read, while the stalled one is still
    // open. A server that works on one connection at a time would leave these reads without an
    // answer.
    for (auto& client : clients)
        client->send(RawHttpClient::loginRequest(sim.serviceAccountName(), sim.serviceAccountPassword()));
    for (auto& client : clients) {
        const std::optional<RawReply> reply = client->readReply();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
    }
    EXPECT_EQ(sim.connectionsAccepted(), kClients + 1);
    QByteArray head;
    while (!head.contains("\r\n\r\n") && stalled.socket().waitForReadyRead(30000))
        head += stalled.socket().readAll();
    EXPECT_TRUE(head.startsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(head.endsWith("\r\n\r\n")) << "the headers, and not a byte of the body";
    // Another 100 ms of silence show that the body is held back and not just late.
    EXPECT_FALSE(stalled.socket().waitForReadyRead(100));
}

TEST_F(WebSimHttpTest, EveryPathButLoginWantsAValidToken)
{
    RawHttpClient client;
    const QByteArray token = connectAndSignIn(client);
    // The header must hold the bare token, so the same token behind Bearer is refused. All rows
    // share one connection, which a 401 therefore must leave open.
    const struct {
        const char* name;
        QList<QByteArray> headers;
        int status;
    } cases[] = {
        {"no header", {}, 401},
        {"empty", {"Authorization: "}, 401},
        {"unknown", {"Authorization: not-a-token"}, 401},
        {"as Bearer", {"Authorization: Bearer " + token}, 401},
        {"issued", {"Authorization: " + token}, 200},
    };
    for (const auto& c : cases) {
        client.send(RawHttpClient::request("POST", kCheckPath, "{}", c.headers));
        const std::optional<RawReply> reply = client.readReply();
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(reply->status, c.status) << c.name;
        EXPECT_EQ(QJsonDocument::fromJson(reply->body)["code"].toInt(), c.status) << c.name;
    }
    ASSERT_TRUE(sim.reset());
    client.send(RawHttpClient::request("POST", kCheckPath, "{}", {"Authorization: " + token}));
    EXPECT_EQ(client.readReply().value_or(RawReply{}).status, 401) << "a reset forgets the tokens";
}

TEST_F(WebSimHttpTest, LoginRefusesAnyOtherAccount)
{
    const struct {
        QString name;
        QString password;
    } cases[] = {
        {sim.serviceAccountName(), QStringLiteral("wrong")},
        {QStringLiteral("someone"), sim.serviceAccountPassword()},
        {QString(), QString()},
    };
    RawHttpClient client;
    ASSERT_TRUE(client.connectTo(sim.port()));
    for (const auto& c : cases) {
        client.send(RawHttpClient::loginRequest(c.name, c.password));
        const std::optional<RawReply> reply = client.readReply();
        ASSERT_TRUE(reply);
        const QJsonDocument body = QJsonDocument::fromJson(reply->body);
        EXPECT_NE(body["code"].toInt(), 200) << c.name.toStdString();
        EXPECT_FALSE(body["data"].toObject().contains("Authorization"));
    }
}

TEST_F(WebSimHttpTest, ScriptedRepliesReplaceOrShapeTheServicesOwn)
{
    RawHttpClient client;
    const QByteArray token = connectAndSignIn(client);
    ScriptedReply status;
    status.status = 500;
    // One use each, so that a script does not reach into the next row or the request after the
    // loop.
    status.times = 1;
    ScriptedReply text = ScriptedReply::raw("not json");
    text.times = 1;
    ScriptedReply envelope = ScriptedReply::envelope(201, QStringLiteral("busy"));
    envelope.times = 1;
    ScriptedReply unsized;
    unsized.omitContentLength = true;
    unsized.times = 1;
    // A script changes only what it sets: "status only" answers 500 but with the service's own
    // body, and "no length" keeps both status and body. The envelope row shows that the two codes
    // are separate, 201 in the body under HTTP 200.
    const struct {
        const char* name;
        ScriptedReply script;
        int status;
        QByteArray body;  // empty: the service's own
        bool sized;
    } cases[] = {
        {"status only", status, 500, {}, true},
        {"raw body", text, 200, "not json", true},
        {"envelope", envelope, 200, R"({"code":201,"data":{},"msg":"busy"})", true},
        {"no length", unsized, 200, {}, false},
    };
    for (const auto& c : cases) {
        sim.script("POST", QString::fromLatin1(kCheckPath), c.script);
        // A reply may have closed the connection, as one without a length must to mark its end;
        // only then is a new one made. The token stays valid on it.
        if (!client.socket().isOpen() || client.socket().state() != QAbstractSocket::ConnectedState) {
            ASSERT_TRUE(client.connectTo(sim.port()));
        }
        client.send(authorizedJson(kCheckPath, token, {{"appVersion", "1.60"}}));
        const std::optional<RawReply> reply = client.readReply();
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(reply->status, c.status) << c.name;
        EXPECT_EQ(reply->headers.contains("content-length"), c.sized) << c.name;
        if (c.body.isEmpty())
            EXPECT_EQ(QJsonDocument::fromJson(reply->body)["data"]["appVersionName"].toString(), "Vorn_v1.61_b1")
                << c.name;
        else
            EXPECT_EQ(reply->body, c.body) << c.name;
    }
    ASSERT_TRUE(client.connectTo(sim.port()));
    client.send(authorizedJson(kCheckPath, token, {{"appVersion", "1.60"}}));
    EXPECT_EQ(client.readReply().value_or(RawReply{}).status, 200) << "each script applied once";
}

TEST_F(WebSimHttpTest, ScriptOnARoutePatternMatchesEveryPathOfIt)
{
    ScriptedReply gone;
    gone.status = 503;
    // The pattern with its placeholder is the key, not the path of one version, so the request for
    // EC_v2.15_b1 meets it. clearScripts then gives the service's own download back without a
    // restart.
    sim.script("GET", QStringLiteral("/app/upgrade/ec/upgrade/{versionName}"), gone);
    RawHttpClient client;
    const QByteArray token = connectAndSignIn(client);
    client.send(RawHttpClient::request("GET", "/app/upgrade/ec/upgrade/EC_v2.15_b1", {}, {"Authorization: " + token}));
    EXPECT_EQ(client.readReply().value_or(RawReply{}).status, 503);
    sim.clearScripts();
    client.send(RawHttpClient::request("GET", "/app/upgrade/ec/upgrade/EC_v2.15_b1", {}, {"Authorization: " + token}));
    EXPECT_EQ(client.readReply().value_or(RawReply{}).status, 200);
}

TEST_F(WebSimHttpTest, ScriptedDownloadCarriesItsHeaderFields)
{
    ScriptedReply package = ScriptedReply::raw("PKG");
    package.contentType = "application/octet-stream";
    package.headers = {{"Content-Disposition", "attachment; filename=\"x y.bin\""}};
    sim.script("GET", QStringLiteral("/app/upgrade/ec/upgrade/{versionName}"), package);
    RawHttpClient client;
    const QByteArray token = connectAndSignIn(client);
    client.send(RawHttpClient::request("GET", "/app/upgrade/ec/upgrade/EC_v2.15_b1", {}, {"Authorization: " + token}));
    const RawReply reply = client.readReply().value_or(RawReply{});
    EXPECT_EQ(reply.body, QByteArray("PKG"));
    EXPECT_EQ(reply.headers.value("content-disposition"), QByteArray("attachment; filename=\"x y.bin\""));
}

// A body as a fast service or a packing front sends it: at full speed, with
// its length or in chunks, gzip-encoded or not, it reaches a client whole,
// each with the header fields that tell how it came.
TEST_F(WebSimHttpTest, BodiesAtFullSpeedChunkedOrPackedArriveWhole)
{
    constexpr qint64 size = 3 * 1024 * 1024 + 17;
    QByteArray expected(size, Qt::Uninitialized);
    // The simulator must generate its bytes by the same rule, so a change to either has to be made
    // in both.
    for (qint64 i = 0; i < size; ++i)
        expected[i] = char(i % 251);
    const struct {
        const char* name;
        bool chunked;
        bool gzip;
    } cases[]{{"with its length", false, false}, {"chunked", true, false}, {"gzip", false, true}, {"gzip, chunked", true, true}};
    QNetworkAccessManager manager;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedReply body;
        body.generatedBytes = size;
        body.fullSpeed = true;
        body.chunked = c.chunked;
        body.gzip = c.gzip;
        sim.clearScripts();
        sim.script("GET", QStringLiteral("/backgrounds/picture/{guid}"), body);
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/backgrounds/picture/fast").arg(sim.port())));
        std::unique_ptr<QNetworkReply> reply(waitFinished(manager.get(request)));
        EXPECT_EQ(reply->error(), QNetworkReply::NoError);
        // Qt joins the chunks and unpacks gzip by itself as long as the request sets no
        // Accept-Encoding, so all four rows compare with the same bytes.
        EXPECT_EQ(reply->readAll(), expected);
        EXPECT_EQ(reply->rawHeader("Transfer-Encoding").contains("chunked"), c.chunked);
        EXPECT_EQ(reply->rawHeader("Content-Encoding"), c.gzip ? QByteArray("gzip") : QByteArray());
    }
}

TEST_F(WebSimHttpTest, DroppedRequestClosesTheConnectionWithoutAReply)
{
    ScriptedReply drop;
    drop.drop = true;
    sim.script("POST", QString::fromLatin1(kCheckPath), drop);
    RawHttpClient client;
    const QByteArray token = connectAndSignIn(client);
    client.send(authorizedJson(kCheckPath, token, {}));
    // The login on this connection was answered and read before, so any byte here would come from
    // the dropped request.
    EXPECT_TRUE(client.readUntilClosed().isEmpty());
    EXPECT_EQ(client.socket().state(), QAbstractSocket::UnconnectedState);
}

TEST_F(WebSimHttpTest, DelayedReplyComesAfterItsDelay)
{
    ScriptedReply late;
    late.delayMs = 200;
    sim.script("POST", QString::fromLatin1(kCheckPath), late);
    RawHttpClient client;
    const QByteArray token = connectAndSignIn(client);
    QElapsedTimer clock;
    // Started after the login and before the send, so it covers the whole delay and nothing
    // earlier. Only a lower bound is checked, as a slow machine may take longer.
    clock.start();
    client.send(authorizedJson(kCheckPath, token, {}));
    ASSERT_TRUE(client.readReply());
    EXPECT_GE(clock.elapsed(), 200);
}

TEST_F(WebSimHttpTest, PacedReplyTricklesInWholeAndKeepsTheConnection)
{
    // 20480 bytes, sent in slices of 4096 with 40 ms between them: five slices have four pauses,
    // so at least 160 ms.
    ScriptedReply paced = ScriptedReply::raw(QByteArray(5 * 4096, 'p'));
    paced.sliceDelayMs = 40;
    sim.script("POST", QString::fromLatin1(kCheckPath), paced);
    RawHttpClient client;
    const QByteArray token = connectAndSignIn(client);
    QElapsedTimer clock;
    clock.start();
    client.send(authorizedJson(kCheckPath, token, {}));
    const std::optional<RawReply> reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, QByteArray(5 * 4096, 'p'));
    // A pause between each two of its five slices.
    EXPECT_GE(clock.elapsed(), 4 * 40);
    client.send(authorizedJson(kCheckPath, token, {}));
    EXPECT_TRUE(client.readReply());
}

TEST_F(WebSimHttpTest, UnreadableRequestsAreRefusedAndTheConnectionClosed)
{
    // No row carries a token, yet none expects 401: the request is refused while it is being read,
    // before the token is looked at. Malformed input gives 400, while a version or a transfer
    // coding that is readable but not supported has its own status, 505 or 501. zz is no
    // hexadecimal chunk size.
    const struct {
        const char* name;
        QByteArray bytes;
        int status;
    } cases[] = {
        {"request line", "HELLO\r\n\r\n", 400},
        {"version", "GET / HTTP/2.0\r\n\r\n", 505},
        {"header", "GET / HTTP/1.1\r\nno colon\r\n\r\n", 400},
        {"length", "POST / HTTP/1.1\r\nContent-Length: x\r\n\r\n", 400},
        {"coding", "POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", 501},
        {"chunk size", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
        {"huge head", "GET / HTTP/1.1\r\nX: " + QByteArray(70 * 1024, 'a') + "\r\n\r\n", 431},
    };
    for (const auto& c : cases) {
        RawHttpClient client;
        ASSERT_TRUE(client.connectTo(sim.port()));
        client.send(c.bytes);
        const std::optional<RawReply> reply = client.readReply();
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(reply->status, c.status) << c.name;
        EXPECT_TRUE(client.closedByPeer()) << c.name;
    }
}

TEST_F(WebSimHttpTest, Http10ConnectionClosesAfterItsReply)
{
    RawHttpClient client;
    ASSERT_TRUE(client.connectTo(sim.port()));
    // HTTP/1.0 closes by default, and the request does not ask for keep-alive. The empty login is
    // good enough, as only the connection is checked.
    client.send("POST /login HTTP/1.0\r\nContent-Length: 0\r\n\r\n");
    const std::optional<RawReply> reply = client.readReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->headers.value("connection"), "close");
    EXPECT_TRUE(client.closedByPeer());
}

} // namespace
} // namespace vorn::websim::test
