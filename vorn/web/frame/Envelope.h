#pragma once
// The envelope check: the first part of reading every reply of the web
// service, {"code": 200 or "200", "msg": text, "data": {...}}. Its lines are
// the client's own texts with their value right behind ("code: 200", "Error
// message: busy", "obj is " and the object as compact JSON); in front of each
// stands "<", the operation, ">" or the request's topic ("User_Login: "), when
// the reader has one.

#include <QByteArray>
#include <QJsonObject>

#include <optional>

namespace vorn::web {

struct EnvelopeLog {
    // The operation in front of each line, or none.
    const char* operation = nullptr;
    // The text that begins each line ("User_Background: "), or none.
    const char* topic = nullptr;
    // Unparseable bytes are refused without the "Json Error!" line.
    bool quietJsonError = false;
    // The whole object is logged ("obj is ") before its code is looked at.
    bool logObject = false;
    // "Search error!, error code: N" or, without the comma, "Search error! error code: N".
    bool commaInSearchError = true;
    // The line in front of the code 200, or none.
    const char* codeLine = "code: ";
};

// The line settings of the readers whose lines begin with a topic of their
// own ("User_Login: ", "WarrantyTime_test: ", "Activation_test: ",
// "User_Background: "): unparseable bytes are refused without a line.
EnvelopeLog topicLog(const char* topic);

// The reply as an object: none for empty bytes (no line), bytes that are not
// JSON ("Json Error!") or JSON that is not an object ("json is not Object!").
std::optional<QJsonObject> replyObject(const QByteArray& bytes, const EnvelopeLog& log = {});

// Whether the object's "code" is 200; otherwise "Not contains code!", or
// "Search error!, error code: N" with its "msg". On success logs "code: 200".
bool hasSuccessCode(const QJsonObject& reply, const EnvelopeLog& log = {});

// Both steps (and the object's own line between them, where asked for): the
// reply object when it passed, else none (the reader's -1).
std::optional<QJsonObject> checkEnvelope(const QByteArray& bytes, const EnvelopeLog& log = {});

// "code" as a number, whether it came as a JSON number or as numeric text;
// 0 when it is neither.
int replyCode(const QJsonObject& reply);

} // namespace vorn::web
