// The request frame and the exchange against the stand-in web service: what
// goes on the wire, what counts as failure, and requests that overlap.

#include "WebServiceFixture.h"

#include "web/frame/Envelope.h"
#include "web/frame/RequestBody.h"
#include "web/frame/RequestFrame.h"
#include "web/frame/WebExchange.h"

#include "web/RequestBodies.h"
#include "web/ScriptedReply.h"

#include "support/EventWaits.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <memory>
#include <optional>

namespace {

using vorn::websim::ScriptedReply;

const QString checkPath = QStringLiteral("/app/upgrade/app/check");
const QString formPath = QStringLiteral("/terminaluser/checkEmail");

class ExchangeTest : public vorn::test::WebServiceFixture {
protected:
    // A download into a file of the test's folder, within the bound given.
    vorn::web::WebReply download(const vorn::web::WebRequest& request, qint64 limitBytes = 8 * 1024 * 1024,
                                 vorn::web::RunningDownload* running = nullptr)
    {
        vorn::web::DownloadFile file;
        file.limitBytes = limitBytes;
        // The argument is ignored: every download goes to the same file, so a test that runs
        // several has to remove it in between.
        file.path = [this](const QByteArray&) { return folder.filePath(QStringLiteral("download")); };
        vorn::web::DownloadWatch watch;
        // The watch points at a local of this function, which holds because exchange() returns
        // once the transfer is over.
        watch.file = &file;
        watch.running = running;
        vorn::web::WebReply reply = vorn::web::exchange(request, watch);
        // A failed transfer is not committed, and saved then keeps its former value; a caller that
        // reads it after several downloads resets it first.
        if (reply.ok)
            saved = file.save.commit().saved();
        return reply;
    }

    QTemporaryDir folder;
    bool saved = false;
};

TEST_F(ExchangeTest, JsonRequestFollowsItsOwnTokenExchange)
{
    QJsonObject body;
    body.insert(QStringLiteral("snCode"), QStringLiteral("SN-1"));
    body.insert(QStringLiteral("appVersion"), QStringLiteral("1.60"));
    const vorn::web::WebReply reply = vorn::web::postJson(checkPath, body);
    ASSERT_TRUE(reply.ok) << reply.errorText.toStdString();
    EXPECT_TRUE(vorn::web::checkEnvelope(reply.body));

    const auto requests = received();
    // One call makes two requests, the token's and its own. The assertion also guards the indexing
    // below.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].path, QStringLiteral("/login"));
    EXPECT_EQ(requests[0].headers.value("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // The login fetches the token, so it cannot carry one yet.
    EXPECT_FALSE(requests[0].headers.has("Authorization"));
    EXPECT_EQ(requests[1].path, checkPath);
    EXPECT_EQ(requests[1].headers.value("Content-Type"), QByteArray("application/json;charset=UTF-8"));
    EXPECT_FALSE(requests[1].headers.value("Authorization").isEmpty());
    // The exact bytes: indented JSON with a final line break, and the keys sorted, so appVersion
    // comes first although snCode was inserted first.
    EXPECT_EQ(requests[1].body, QByteArray("{\n    \"appVersion\": \"1.60\",\n    \"snCode\": \"SN-1\"\n}\n"));
}

TEST_F(ExchangeTest, FormValuesArriveAsTyped)
{
    sim->script("POST", formPath, ScriptedReply::envelope(200, QStringLiteral("ok")));
    // Characters that form encoding treats specially: a bare "+" would arrive as a space, "&"
    // would start another field, and the space and the Japanese letters need escaping.
    const QString email = QStringLiteral("a+b&c=d e@例え.jp");
    EXPECT_TRUE(vorn::web::postForm(formPath, {{QStringLiteral("email"), email}}).ok);
    const auto requests = received(formPath);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].headers.value("Content-Type"),
              QByteArray("application/x-www-form-urlencoded;charset=UTF-8"));
    const QMap<QString, QString> form = vorn::websim::decodeForm(requests[0].body);
    // The values do not travel as fields of their own: the form has the single field data, holding
    // a JSON object with them.
    EXPECT_EQ(form.keys(), QStringList{QStringLiteral("data")});
    EXPECT_EQ(vorn::websim::formDataObject(requests[0].body).value(QStringLiteral("email")).toString(), email);
}

TEST_F(ExchangeTest, FailuresOfTheTransfer)
{
    // The envelope inside says 200, so the HTTP status alone has to make this one fail.
    ScriptedReply serverError = ScriptedReply::envelope(200, QStringLiteral("ok"));
    serverError.status = 500;
    ScriptedReply stall;
    stall.stallAfterHeaders = true;
    ScriptedReply dropped;
    dropped.drop = true;
    const struct {
        const char* name;
        ScriptedReply reply;
    } cases[]{
        {"HTTP 500 with a valid envelope", serverError},
        {"stall after the headers past the transfer time-out", stall},
        {"connection dropped", dropped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim->clearScripts();
        sim->script("POST", checkPath, c.reply);
        const vorn::web::WebReply reply = vorn::web::postJson(checkPath, {});
        EXPECT_FALSE(reply.ok);
        // The failed reply comes without a body, even in the first case, where the service did
        // send a valid envelope.
        EXPECT_TRUE(reply.body.isEmpty());
        EXPECT_FALSE(reply.errorText.isEmpty());
    }
}

TEST_F(ExchangeTest, UnreachableServiceFails)
{
    sim->stop();
    const vorn::web::WebReply reply = vorn::web::postJson(checkPath, {});
    EXPECT_FALSE(reply.ok);
    // The name is that of Qt's QNetworkReply error value.
    EXPECT_EQ(reply.errorName, QStringLiteral("ConnectionRefusedError"));
}

TEST_F(ExchangeTest, NoTokenMeansNoAuthorizationHeader)
{
    // The login is refused, yet the request itself still goes out, just without the header.
    sim->script("POST", QStringLiteral("/login"), ScriptedReply::envelope(401, QStringLiteral("refused")));
    vorn::web::postJson(checkPath, {});
    const auto requests = received(checkPath);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_FALSE(requests[0].headers.has("Authorization"));
}

TEST_F(ExchangeTest, RunningDownloadIsAbortedFromAnotherThread)
{
    const QString path = QStringLiteral("/app/upgrade/app/upgrade/Vorn_v1.61_b1");
    ScriptedReply stall;
    stall.stallAfterHeaders = true;
    sim->script("GET", path, stall);
    vorn::web::RunningDownload running;
    vorn::web::WebRequest request = vorn::web::getRequest(path);
    // Only the abort can end this transfer.
    request.transferTimeoutMs = 3600000;
    // The worker uses the handle and the fixture by reference, so the test waits for it to finish
    // below; the request is copied.
    QFuture<vorn::web::WebReply> transfer =
        QtConcurrent::run([this, &running, request] { return download(request, 1024, &running); });
    // Both ends are awaited, the handle for its transfer and the service for the request, so that
    // the abort meets a transfer under way.
    ASSERT_TRUE(vorn::test::waitUntil([&] { return running.isRunning() && !received(path).isEmpty(); }));
    running.abort();
    ASSERT_TRUE(vorn::test::waitUntil([&] { return transfer.isFinished(); }));
    EXPECT_FALSE(transfer.result().ok);
    // Qt reports an aborted reply under this name, which tells the abort from a time-out or a lost
    // connection.
    EXPECT_EQ(transfer.result().errorName, QStringLiteral("OperationCanceledError"));
    EXPECT_FALSE(running.isRunning());
}

// A download's bound is its file's: the body goes there, never into the reply.
TEST_F(ExchangeTest, RepliesReadIntoMemoryAndDownloadsHaveTheirBounds)
{
    // 5 MiB lies between the two bounds: too much for a reply read into memory, but within the 8
    // MiB that download() allows by default. The 9 MiB cases exceed both.
    const qsizetype beyond = 5 * 1024 * 1024;
    // As good as endless against the download's bound, yet within what the
    // test's disk takes should the bound fail.
    const qsizetype endless = 256 * 1024 * 1024;
    // How the body's end is told. A length announces the size beforehand; with the other two an
    // excess shows while the bytes arrive.
    enum Framing { WithLength, EndingWithTheConnection, InChunks };
    const struct {
        const char* name;
        qsizetype size;
        Framing framing;
        bool download;
        bool ok;
    } cases[]{
        {"within the bound", 1024 * 1024, WithLength, false, true},
        {"beyond it, told by its length", beyond, WithLength, false, false},
        {"beyond it, ending with the connection", beyond, EndingWithTheConnection, false, false},
        {"a download beyond it, within its own", beyond, WithLength, true, true},
        {"a download within its own, in chunks", beyond, InChunks, true, true},
        {"a download beyond its own, told by its length", 9 * 1024 * 1024, WithLength, true, false},
        {"a download beyond its own, ending with the connection", 9 * 1024 * 1024, EndingWithTheConnection, true,
         false},
        {"a download in chunks without end", endless, InChunks, true, false},
    };
    const QString path = QStringLiteral("/backgrounds/thumbnails");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedReply large;
        large.generatedBytes = c.size;
        // With neither a length nor chunks, the body ends where the connection closes.
        large.omitContentLength = c.framing == EndingWithTheConnection;
        large.chunked = c.framing == InChunks;
        large.fullSpeed = true;
        sim->clearScripts();
        sim->script("GET", path, large);
        const vorn::web::WebRequest request = vorn::web::getRequest(path);
        // download() sets this after a good transfer alone, so the value of the case before would
        // linger.
        saved = false;
        // Otherwise the size checked below could be that of an earlier case's file.
        QFile::remove(folder.filePath(QStringLiteral("download")));
        const vorn::web::WebReply reply = c.download ? download(request) : vorn::web::exchange(request);
        EXPECT_EQ(reply.ok, c.ok) << reply.errorText.toStdString();
        // A download leaves the body empty even when it succeeds: the 5 MiB case gives 0 bytes
        // here and 5242880 in the file.
        EXPECT_EQ(reply.body.size(), c.ok && !c.download ? c.size : 0);
        EXPECT_EQ(saved, c.ok && c.download);
        // QFileInfo gives 0 for a missing file, so a refused download has to leave nothing under
        // the final name.
        EXPECT_EQ(QFileInfo(folder.filePath(QStringLiteral("download"))).size(), saved ? c.size : 0);
    }
}

// A thread's quit ends every event loop it runs, the exchange's too: the
// reply is then unfinished, and no exchange of any kind may take it whole.
TEST_F(ExchangeTest, AnExchangeCutShortByItsThreadsQuitFails)
{
    const QString path = QStringLiteral("/app/upgrade/app/check");
    ScriptedReply stalled = ScriptedReply::raw(QByteArray(1000, 'x'));
    stalled.stallAfterHeaders = true;
    const struct {
        const char* name;
        std::function<vorn::web::WebReply()> exchange;
    } cases[]{
        {"JSON body", [path] { return vorn::web::postJson(path, {}); }},
        {"form body", [path] { return vorn::web::postForm(path, {}); }},
        {"GET", [path] { return vorn::web::exchange(vorn::web::getRequest(path)); }},
        {"download", [this, path] { return download(vorn::web::getRequest(path)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim->clearScripts();
        // The wait below looks for a request on this path, and one from the case before would end
        // it too early.
        sim->clearReceived();
        // The method is left empty because the cases share the path but not the method: two of
        // them POST, two GET.
        sim->script({}, path, stalled);
        // Stays empty if the exchange never returned, which is told apart from one that returned a
        // failure.
        std::optional<vorn::web::WebReply> reply;
        std::unique_ptr<QThread> thread(QThread::create([&] { reply = c.exchange(); }));
        thread->start();
        // The path is awaited rather than any request, as a token exchange may come first and the
        // quit would then cut that one short.
        ASSERT_TRUE(vorn::test::waitUntil([&] { return !received(path).isEmpty(); }));
        thread->quit();
        // The reply is written on the other thread, so it is read after that thread has ended.
        ASSERT_TRUE(thread->wait(10000));
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->ok);
        EXPECT_TRUE(reply->body.isEmpty());
    }
}

TEST_F(ExchangeTest, OverlappingRequestsEachGiveTheirResult)
{
    // The first is held back by the service until the second has been answered.
    ScriptedReply slow = ScriptedReply::envelope(200, QStringLiteral("first"));
    // Long enough for the second request, started right after, to overtake this one.
    slow.delayMs = 300;
    sim->script("POST", checkPath, slow);
    sim->script("POST", formPath, ScriptedReply::envelope(200, QStringLiteral("second")));

    QObject context;
    QThread* const mainThread = QThread::currentThread();
    QList<int> results;
    bool stagesOnPool = true;
    bool handlersOnMain = true;
    // Starts a request in three stages: the transfer and the reading of its reply run off the main
    // thread, and the handler takes the number back on it.
    const auto start = [&](const QString& path) {
        vorn::web::runRequest(
            &context,
            [path, mainThread, &stagesOnPool] {
                stagesOnPool &= QThread::currentThread() != mainThread;
                // The body alone is passed on: a failed transfer gives an empty one, which the
                // envelope check refuses, so the result is -1.
                return vorn::web::postJson(path, {}).body;
            },
            [mainThread, &stagesOnPool](const QByteArray& bytes) {
                stagesOnPool &= QThread::currentThread() != mainThread;
                const auto reply = vorn::web::checkEnvelope(bytes);
                if (!reply)
                    return -1;
                // The msg tells whose reply this is: 1 for the slow request, 2 for the other.
                return reply->value(QStringLiteral("msg")).toString() == QLatin1String("first") ? 1 : 2;
            },
            [&](int result) {
                handlersOnMain &= QThread::currentThread() == mainThread;
                results << result;
            });
    };
    // Both are started before anything is awaited, so they are under way together.
    start(checkPath);
    start(formPath);
    ASSERT_TRUE(vorn::test::waitUntil([&] { return results.size() == 2; }));
    // The order of arrival is not part of the test. Sorted, the list is 1, 2 if each request got
    // its reply; a refused one would put -1 in front.
    std::sort(results.begin(), results.end());
    EXPECT_EQ(results, (QList<int>{1, 2}));
    EXPECT_TRUE(stagesOnPool);
    EXPECT_TRUE(handlersOnMain);
}

} // namespace
