#pragma once
// What a test makes the service answer on one route instead of, or on top
// of, what the service would answer itself.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace vorn::websim {

struct ScriptedReply {
    // The HTTP status to send; the service's own when unset.
    std::optional<int> status;
    // Replaces the whole reply body; the service then does nothing with the
    // request (no token check, no change of state).
    std::optional<QByteArray> body;
    // Replaces the whole reply body with this many bytes, made as they go
    // out: a large download without a large file (and no body in memory).
    std::optional<qint64> generatedBytes;
    QByteArray contentType = "application/json;charset=UTF-8";
    // Further header fields added to the reply (a Content-Disposition for a
    // scripted download body, ...).
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;              // before the reply goes out
    int sliceDelayMs = 0;         // between small slices of the body: a large body trickles in
    bool stallAfterHeaders = false;  // headers, then silence until the client gives up
    bool drop = false;            // the connection closes without a reply
    bool omitContentLength = false;  // the body ends with the connection instead
    // The connection closes after this many bytes of the body, its length
    // announced whole: a reply cut off.
    std::optional<qint64> cutAfterBytes;
    // How the body goes out: as fast as the line takes it (a service on a
    // fast line, a client whose disk is slower), in chunks without a length,
    // gzip-encoded (its length that of the packed bytes).
    bool fullSpeed = false;
    bool chunked = false;
    bool gzip = false;
    int times = -1;               // requests it applies to; -1 until cleared

    // A reply whose body is the envelope {"code", "msg", "data"}.
    static ScriptedReply envelope(int code, const QString& msg, const QJsonObject& data = {});
    // A reply whose body is these bytes as they are (not JSON, an array, ...).
    static ScriptedReply raw(const QByteArray& body);
};

} // namespace vorn::websim
