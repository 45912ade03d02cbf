#include "web/frame/WebExchange.h"

#include "web/frame/DownloadStream.h"
#include "web/frame/ExchangesAtQuit.h"
#include "web/frame/ServiceToken.h"
#include "web/frame/WebServiceAddress.h"

#include "timing/Timing.h"

#include <QDebug>
#include <QEventLoop>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <memory>
#include <optional>

namespace vorn::web {

namespace {

QNetworkRequest networkRequest(const WebRequest& request, const QString& token)
{
    QNetworkRequest network(serviceUrl(request.path));
    QSslConfiguration ssl = network.sslConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    network.setSslConfiguration(ssl);
    network.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    if (!token.isEmpty())
        network.setRawHeader(QByteArrayLiteral("Authorization"), token.toLatin1());
    for (const auto& [name, value] : request.headers)
        network.setRawHeader(name, value);
    return network;
}

QString errorName(QNetworkReply::NetworkError error)
{
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

// An exchange asked for once the quit has begun fails as one the quit aborts.
WebReply refusedAtQuit()
{
    WebReply result;
    result.errorText = QStringLiteral("Operation canceled");
    result.errorName = errorName(QNetworkReply::OperationCanceledError);
    return result;
}

} // namespace

void RunningDownload::abort()
{
    const QMutexLocker lock(&m_mutex);
    // The reply lives in its download's thread; the call is handed over there
    // and is dropped if the reply is gone by then.
    if (m_reply)
        QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

bool RunningDownload::isRunning() const
{
    const QMutexLocker lock(&m_mutex);
    return m_reply != nullptr;
}

void RunningDownload::started(QNetworkReply* reply)
{
    const QMutexLocker lock(&m_mutex);
    m_reply = reply;
}

void RunningDownload::ended(QNetworkReply* reply)
{
    const QMutexLocker lock(&m_mutex);
    // A newer download of the same kind keeps its handle.
    if (m_reply == reply)
        m_reply = nullptr;
}

namespace {

// The reply of a download, written to its file as it comes, or one read into
// memory; either within its bound (aborted as it grows beyond it, which is
// then told by tooLarge).
WebReply run(const WebRequest& request, const DownloadWatch* download)
{
    const QString token = request.token ? *request.token : requestServiceToken();
    // Checked once the token exchange (an exchange of its own) is over.
    const char* quitLine = download ? download->quitLine : nullptr;
    if (quitRefuses(quitLine))
        return refusedAtQuit();
    QNetworkAccessManager manager;
    manager.setTransferTimeout(vorn::timing::scaled(request.transferTimeoutMs));
    QNetworkRequest network = networkRequest(request, token);
    // The body as it is: what the network library unpacks it holds without
    // a bound, and its length is no longer the announced one.
    if (download)
        network.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity"));
    std::unique_ptr<QNetworkReply> reply(request.method == WebRequest::Method::Get
                                             ? manager.get(network)
                                             : manager.post(network, request.body));
    const ExchangeAtQuit endsAtQuit(reply.get(), quitLine);
    std::optional<DownloadStream> toFile;
    bool tooLarge = false;
    if (download) {
        toFile.emplace(reply.get(), *download->file);
        if (download->running)
            download->running->started(reply.get());
        if (download->receiver && download->progress)
            QObject::connect(reply.get(), &QNetworkReply::downloadProgress, download->receiver, download->progress);
    } else {
        // Given up as soon as its length or what has come tells it.
        const auto giveUpBeyondTheBound = [reply = reply.get(), &tooLarge](qint64 size) {
            if (size <= timing::replyLimitBytes || tooLarge)
                return;
            tooLarge = true;
            reply->abort();
        };
        QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [reply = reply.get(), giveUpBeyondTheBound] {
            giveUpBeyondTheBound(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        });
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                         [giveUpBeyondTheBound](qint64 received, qint64) { giveUpBeyondTheBound(received); });
    }

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The wait was cut short: the thread or the application is quitting.
    if (!reply->isFinished())
        reply->abort();
    if (download && download->running)
        download->running->ended(reply.get());
    // What came in one piece with the end of the reply.
    if (toFile) {
        toFile->finish();
        tooLarge = toFile->tooLarge();
    } else if (reply->bytesAvailable() > timing::replyLimitBytes) {
        tooLarge = true;
    }
    const qint64 limitBytes = download ? download->file->limitBytes : timing::replyLimitBytes;

    WebReply result;
    result.ok = reply->error() == QNetworkReply::NoError && !tooLarge && !(toFile && toFile->givenUp());
    if (!result.ok) {
        if (tooLarge)
            result.errorText = QStringLiteral("The reply is larger than %1 bytes").arg(limitBytes);
        else if (toFile && toFile->cut())
            result.errorText = QStringLiteral("The reply ended short of its announced length");
        else if (toFile && toFile->unchecked())
            result.errorText = QStringLiteral("The reply came encoded or without a length: it cannot be told whole");
        else
            result.errorText = reply->errorString();
        result.errorName = errorName(reply->error());
        if (tooLarge)
            qWarning().noquote() << "Reply of" << request.path << "aborted:" << result.errorText;
        return result;
    }
    if (!toFile)
        result.body = reply->readAll();
    result.contentDisposition = reply->rawHeader(QByteArrayLiteral("Content-Disposition"));
    bool hasLength = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&hasLength);
    if (hasLength)
        result.contentLength = length;
    return result;
}

} // namespace

WebReply exchange(const WebRequest& request)
{
    return run(request, nullptr);
}

WebReply exchange(const WebRequest& request, const DownloadWatch& download)
{
    return run(request, &download);
}

WebReply postJson(const QString& path, const QJsonObject& body)
{
    WebRequest request;
    request.path = path;
    request.body = jsonBody(body);
    return exchange(request);
}

WebReply postForm(const QString& path, const QJsonObject& body)
{
    WebRequest request;
    request.path = path;
    request.contentType = formContentType;
    request.body = formBody(body);
    return exchange(request);
}

WebRequest getRequest(const QString& path)
{
    WebRequest request;
    request.path = path;
    request.method = WebRequest::Method::Get;
    return request;
}

} // namespace vorn::web
