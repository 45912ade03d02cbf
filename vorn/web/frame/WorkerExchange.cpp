/*
 * Carries one request of a worker through on the calling thread: workerExchange waits for a token,
 * turns the WorkerCall into a WebRequest and exchanges it, at most twice. workerReplyData then
 * takes the "data" object out of the bytes that came. The thread's events are processed during the
 * token waits, so a worker's slots may run while its call is still under way.
 */
#include "web/frame/WorkerExchange.h"

#include "web/frame/Envelope.h"
#include "web/frame/LanguageCodes.h"
#include "web/productinfo/ProductInfoTiming.h"
#include "web/frame/RequestBody.h"
#include "web/frame/ServiceToken.h"
#include "web/frame/delayMsec.h"

#include <QJsonValue>
#include <QThread>

namespace vorn::web {

namespace {

QString waitForToken(const char* operation)
{
    QString token = requestServiceToken();
    // The first request is not counted as a renewal: with six renewals the token is asked for up
    // to seven times before an empty one is returned.
    for (int renewal = 1; token.isEmpty() && renewal <= timing::tokenRenewalCount; ++renewal) {
        delayMsec(timing::tokenRenewalWaitMs);
        token = requestServiceToken();
        workerLog(qWarning(), operation) << "Token is empty!" << "Retry times: " << renewal;
    }
    return token;
}

WebRequest workerRequest(const WorkerCall& call, const QString& token)
{
    WebRequest request;
    request.path = call.path;
    request.method = call.method;
    if (call.method == WebRequest::Method::Post)
        request.body = jsonBody(call.body);
    // Sent even when empty: an empty token is the service's to refuse.
    request.token = QString();
    // An empty QString can give a null QByteArray, and Qt drops a raw header whose value is null;
    // the literal "" keeps the header in the request.
    const QByteArray authorization = token.toLatin1();
    request.headers.append({QByteArrayLiteral("Authorization"),
                            authorization.isNull() ? QByteArrayLiteral("") : authorization});
    if (call.acceptLanguage)
        request.headers.append({QByteArrayLiteral("Accept-Language"), *call.acceptLanguage});
    // Bounds this exchange alone; the token exchange before it keeps the default time-out.
    request.transferTimeoutMs = call.transferTimeoutMs;
    return request;
}

QString slotName(const char* operation)
{
    // Without a colon lastIndexOf gives -1, so mid(0) keeps the whole text.
    const QString qualified = QString::fromLatin1(operation);
    return qualified.mid(qualified.lastIndexOf(u':') + 1);
}

bool failed(const WorkerCall& call, const WebReply& reply)
{
    // A download's body stays empty even on success, so a call with a download needs
    // emptyReplyFails off.
    return !reply.ok || (call.emptyReplyFails && reply.body.isEmpty());
}

} // namespace

QString text(const QJsonObject& object, const char* key)
{
    // A value of another type gives an empty text too: the number 5 does not become "5".
    return object.value(QLatin1String(key)).toString();
}

QDebug workerLog(QDebug line, const char* operation)
{
    line.noquote() << "<" << operation << ">";
    return line;
}

void logWorkerEnter(const char* operation)
{
    const QString slot = slotName(operation);
    workerLog(qDebug(), operation) << slot + QStringLiteral(" Enter|");
    workerLog(qDebug(), operation) << slot + QStringLiteral(" ThreadID:======") << QThread::currentThreadId()
                                   << QThread::currentThread();
}

WorkerCall productInfoCall(const char* operation, const QString& path, const QString& productModel,
                           const QString& language, const char* retryText, const char* finalText)
{
    WorkerCall call;
    call.operation = operation;
    call.path = path;
    call.body = QJsonObject{{QStringLiteral("hostProductModel"), productModel}};
    call.acceptLanguage = acceptLanguage(language);
    call.retryText = retryText;
    call.finalText = finalText;
    return call;
}

WorkerReply workerExchange(const WorkerCall& call)
{
    WorkerReply result;
    for (int failures = 0;;) {
        // The token is asked for again on each attempt, so a repeat does not depend on the one
        // used before.
        const WebRequest request = workerRequest(call, waitForToken(call.operation));
        if (call.download) {
            DownloadWatch watch;
            watch.file = call.download;
            result.reply = exchange(request, watch);
        } else {
            result.reply = exchange(request);
        }
        // A file that cannot be written is not helped by a repeat.
        if (!failed(call, result.reply) || (call.download && call.download->save.failed()))
            return result;
        workerLog(qWarning(), call.operation)
            << "Reply Error: " << (result.reply.ok ? QStringLiteral("NoError") : result.reply.errorName);
        if (++failures == 2) {
            workerLog(qWarning(), call.operation) << call.finalText;
            // A reply that failed only for being empty still has ok set; clearing it lets callers
            // test ok alone.
            result.reply.ok = false;
            return result;
        }
        workerLog(qWarning(), call.operation) << call.retryText << "Retry times: " << failures;
        result.retried = true;
    }
}

std::optional<QJsonObject> workerReplyData(const WorkerCall& call, const QByteArray& bytes)
{
    const std::optional<QJsonObject> reply = checkEnvelope(bytes, {call.operation});
    // A "data" that is missing, null or an array gives no value, while an empty object is passed
    // on.
    if (!reply || !reply->value(QLatin1String("data")).isObject())
        return std::nullopt;
    return reply->value(QLatin1String("data")).toObject();
}

} // namespace vorn::web
