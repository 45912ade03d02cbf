#pragma once
// Reading and writing the members of pipe messages. Every value travels as
// text; a handler never fails on a missing or mistyped member.

#include <QJsonObject>
#include <QString>

#include <optional>

namespace vorn::core {

// A member as text: empty when it is missing or not a string.
QString textMember(const QJsonObject& message, const QString& name);

// "data" as an integer: a JSON number gives its whole value (0 when it is not
// whole), a string its decimal value (0 when it is not a decimal number);
// anything else gives no value.
std::optional<int> integerData(const QJsonObject& message);

// A request as the service reads it: compact JSON text.
QString messageText(const QJsonObject& message);

} // namespace vorn::core
