#pragma once
// The envelope check: the first part of reading every reply of the web
// service, {"code": 200 or "200", "msg": text, "data": {...}}. Its warnings
// are the client's own log texts; a topic, when given, stands in front of
// each line as "<", the operation, ">".

#include <QByteArray>
#include <QJsonObject>

#include <optional>

namespace vorn::web {

struct EnvelopeLog {
    // The operation in front of each line, or none.
    const char* operation = nullptr;
    // Unparseable bytes are refused without the "Json Error!" line.
    bool quietJsonError = false;
};

// The reply as an object: none for empty bytes (no line), bytes that are not
// JSON ("Json Error!") or JSON that is not an object ("json is not Object!").
std::optional<QJsonObject> replyObject(const QByteArray& bytes, const EnvelopeLog& log = {});

// Whether the object's "code" is 200; otherwise "Not contains code!", or
// "Search error!, error code: N" with its "msg". On success logs "code: 200".
bool hasSuccessCode(const QJsonObject& reply, const EnvelopeLog& log = {});

// Both steps: the reply object when it passed, else none (the reader's -1).
std::optional<QJsonObject> checkEnvelope(const QByteArray& bytes, const EnvelopeLog& log = {});

// "code" as a number, whether it came as a JSON number or as numeric text;
// 0 when it is neither.
int replyCode(const QJsonObject& reply);

} // namespace vorn::web
