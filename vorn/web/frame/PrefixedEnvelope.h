#pragma once
// The envelope check of the requests whose log lines begin with a topic of
// their own ("User_Login: ", "WarrantyTime_test: ", "Activation_test: ",
// "User_Background: "). Empty bytes and bytes that are not JSON are refused
// without a line.

#include <QByteArray>
#include <QJsonObject>

#include <optional>

namespace vorn::web {

struct PrefixedEnvelopeLog {
    const char* topic = "";
    // The whole object is logged ("obj is ") before its code is looked at.
    bool logObject = false;
    // "Search error!, error code: N" or, without the comma, "Search error! error code: N".
    bool commaInSearchError = true;
    // The debug line in front of the code 200, or none.
    const char* codeLine = nullptr;
};

// The reply object when its "code" is 200; none otherwise.
std::optional<QJsonObject> prefixedEnvelope(const QByteArray& bytes, const PrefixedEnvelopeLog& log);

} // namespace vorn::web
