#pragma once
// The three text requests of the product information (the contact record,
// the FAQ link and the play link): the worker exchange, a text read from the
// reply's "data", stored before the success signal, so that no page that
// handles the result reads an older text.

#include "web/frame/WorkerExchange.h"

#include <QJsonObject>
#include <QString>

#include <functional>

namespace vorn::web {

struct LinkTextRequest {
    WorkerCall call;
    std::function<QString(const QJsonObject& data)> read;
    // Takes the text at every end, empty after a failure.
    std::function<void(const QString& text)> keep;
    std::function<void()> success;
    std::function<void()> failure;
};

// The text, empty when the request failed or its reply was refused.
QString requestLinkText(const LinkTextRequest& request);

// Reads one string member of "data", logged after its line ("faq link: ").
QString linkField(const char* operation, const QJsonObject& data, const char* key, const char* line);

} // namespace vorn::web
