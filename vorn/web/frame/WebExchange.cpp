#include "web/frame/WebExchange.h"

#include "web/frame/ServiceToken.h"
#include "web/frame/WebServiceAddress.h"

#include "timing/Timing.h"

#include <QEventLoop>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <memory>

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

WebReply exchange(const WebRequest& request, const DownloadWatch& watch)
{
    const QString token = request.token ? *request.token : requestServiceToken();
    QNetworkAccessManager manager;
    manager.setTransferTimeout(vorn::timing::scaled(request.transferTimeoutMs));
    const QNetworkRequest network = networkRequest(request, token);
    std::unique_ptr<QNetworkReply> reply(request.method == WebRequest::Method::Get
                                             ? manager.get(network)
                                             : manager.post(network, request.body));
    if (watch.running)
        watch.running->started(reply.get());
    if (watch.receiver && watch.progress)
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, watch.receiver, watch.progress);

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (watch.running)
        watch.running->ended(reply.get());

    WebReply result;
    result.ok = reply->error() == QNetworkReply::NoError;
    if (!result.ok) {
        result.errorText = reply->errorString();
        result.errorName = errorName(reply->error());
        return result;
    }
    result.body = reply->readAll();
    result.contentDisposition = reply->rawHeader(QByteArrayLiteral("Content-Disposition"));
    bool hasLength = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&hasLength);
    if (hasLength)
        result.contentLength = length;
    return result;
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

WebReply download(const WebRequest& request, const DownloadWatch& watch)
{
    return exchange(request, watch);
}

} // namespace vorn::web
