/*
 * Runs one worker exchange, has the request's reader take a text from the reply's data, keeps it
 * and then reports the outcome. A retried exchange that yields an empty text, like an answered one
 * whose data is refused, calls neither success nor failure.
 */
#include "web/productinfo/LinkTextRequest.h"

namespace vorn::web {

QString linkField(const char* operation, const QJsonObject& data, const char* key, const char* line)
{
    const QString value = text(data, key);
    workerLog(qDebug(), operation) << line << value;
    return value;
}

QString requestLinkText(const LinkTextRequest& request)
{
    logWorkerEnter(request.call.operation);
    const WorkerReply exchanged = workerExchange(request.call);
    QString text;
    bool succeeded = false;
    if (exchanged.reply.ok) {
        if (const std::optional<QJsonObject> data = workerReplyData(request.call, exchanged.reply.body)) {
            text = request.read(*data);
            // The first try announces whatever it read; a repeated one only a text.
            succeeded = !exchanged.retried || !text.isEmpty();
        }
    }
    // Stands before both callbacks, because their receivers may read the kept text at once.
    request.keep(text);
    if (!exchanged.reply.ok)
        request.failure();
    else if (succeeded)
        request.success();
    return text;
}

} // namespace vorn::web
