#pragma once
// The exchange of the product-information workers, run synchronously on the
// worker's own thread: a service token waited for (renewed every 5 s, at
// most 6 times), "Authorization" set even when the token stayed empty,
// "Accept-Language", and one immediate repeat after a failed exchange. Log
// lines carry the worker's qualified operation in front ("<postFAQ::requestFAQ>").

#include "web/frame/WebExchange.h"

#include <QByteArray>
#include <QDebug>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace vorn::web {

struct WorkerCall {
    // "postContactInfo::requestContact".
    const char* operation = "";
    QString path;
    WebRequest::Method method = WebRequest::Method::Post;
    QJsonObject body;
    // None: no "Accept-Language" header.
    std::optional<QByteArray> acceptLanguage;
    int transferTimeoutMs = timing::transferTimeoutMs;
    // A reply without bytes counts as failed (the data requests), or is taken.
    bool emptyReplyFails = true;
    // The reply is a file (a picture): a download into this file, not a reply
    // read into memory; none when null.
    DownloadFile* download = nullptr;
    // The warnings of the repeat and of the final failure.
    const char* retryText = "";
    const char* finalText = "";
};

struct WorkerReply {
    // The successful exchange's reply; not ok after the second failure.
    WebReply reply;
    // The exchange was repeated once.
    bool retried = false;
};

WorkerReply workerExchange(const WorkerCall& call);

// The reply's "data" object, when the bytes pass the envelope check and hold
// one; none otherwise (logged by the check).
std::optional<QJsonObject> workerReplyData(const WorkerCall& call, const QByteArray& bytes);

// A product-information request: a POST whose body holds the PC's model
// ("hostProductModel"), in the language.
WorkerCall productInfoCall(const char* operation, const QString& path, const QString& productModel,
                           const QString& language, const char* retryText, const char* finalText);

// "requestFAQ Enter|" and the thread, for the operation "postFAQ::requestFAQ".
void logWorkerEnter(const char* operation);

// A string member of a reply object, empty when missing.
QString text(const QJsonObject& object, const char* key);

// A log line of the operation.
QDebug workerLog(QDebug line, const char* operation);

} // namespace vorn::web
