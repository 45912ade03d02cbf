#pragma once
// One exchange with the maker's web service, run synchronously on the calling
// (pool) thread: its own network access manager with the transfer time-out,
// the service address, SSL peer verification, the content type, the raw
// "Authorization" header with a fresh service token when there is one, the
// body, and a local event loop (no user input) until the reply has finished.
// It succeeds only when the reply has finished without error: a network
// error, the time-out, an HTTP error status, a wait cut short (its thread or
// the application quits while it runs), any exchange once the application's
// quit has begun (the quit aborts those in flight, on every thread) and a
// reply beyond its bound are failures.

#include "web/frame/RequestBody.h"
#include "web/frame/WebTiming.h"

#include "savefile/StreamedFileSave.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QNetworkReply;

namespace vorn::web {

struct WebRequest {
    enum class Method { Post, Get };

    QString path;
    Method method = Method::Post;
    QByteArray contentType = jsonContentType;
    QByteArray body;
    // Further raw headers (Accept-Language, for example).
    QList<std::pair<QByteArray, QByteArray>> headers;
    // None: a fresh token from the token exchange, run first on this thread.
    // Empty: no "Authorization" header.
    std::optional<QString> token;
    // Specified milliseconds without data after which the transfer is given up.
    int transferTimeoutMs = timing::transferTimeoutMs;
};

struct WebReply {
    // No network error, no time-out, no HTTP error status.
    bool ok = false;
    QByteArray body;
    // The network library's text for the failure.
    QString errorText;
    // The network library's name of the failure, as "ConnectionRefusedError".
    QString errorName;
    QByteArray contentDisposition;
    std::optional<qint64> contentLength;
};

// The reply of a download while it runs, so that another thread can abort it.
class RunningDownload {
public:
    // Aborts the running transfer, if there is one (its exchange then fails);
    // callable from any thread.
    void abort();
    bool isRunning() const;

    // Used by the exchange: the reply is registered when it has been sent and
    // unregistered before it is released.
    void started(QNetworkReply* reply);
    void ended(QNetworkReply* reply);

private:
    mutable QMutex m_mutex;
    QNetworkReply* m_reply = nullptr;
};

// Where a download's body goes as it comes: a file saved whole, within the
// bound of what it holds.
struct DownloadFile {
    // A body growing beyond it (or announced so) is given up as a cut one is.
    qint64 limitBytes = 0;
    // The file's path, decided when the body begins (from the name that the
    // reply's Content-Disposition gives); empty: the body is not wanted and
    // the transfer is given up.
    std::function<QString(const QByteArray& contentDisposition)> path;
    // Written as the body comes; the download's owner commits it once the
    // exchange has succeeded. A failed open or write gives the transfer up.
    vorn::files::StreamedFileSave save;
};

// A download: a reply that becomes a file (a package, a picture), written as
// it comes, never held whole; the application's quit aborts it.
struct DownloadWatch {
    // Not null: where the body goes (the reply's body stays empty).
    DownloadFile* file = nullptr;
    // Set while the transfer runs; may be null.
    RunningDownload* running = nullptr;
    // Progress (bytes received, total or -1) is handed to this function in
    // the receiver's thread.
    QObject* receiver = nullptr;
    std::function<void(qint64 received, qint64 total)> progress;
    // Logged when the application's quit aborts it; none when null.
    const char* quitLine = nullptr;
};

// A reply read into memory: one larger than timing::replyLimitBytes is
// aborted as it grows beyond it and fails.
WebReply exchange(const WebRequest& request);
// A download, bound by its file's limit in the same way.
WebReply exchange(const WebRequest& request, const DownloadWatch& download);

// The request kinds: a JSON body and a form body with one field "data",
// exchanged at once; and a GET to exchange or download.
WebReply postJson(const QString& path, const QJsonObject& body);
WebReply postForm(const QString& path, const QJsonObject& body);
WebRequest getRequest(const QString& path);

} // namespace vorn::web
