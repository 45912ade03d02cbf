/*
 * Reads message members through Qt's JSON defaults, so that a missing or mistyped member becomes
 * an empty text, 0 or no value instead of an error.
 */
#include "core/pipeclient/PipeMessageFields.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace vorn::core {

QString textMember(const QJsonObject& message, const QString& name)
{
    return message.value(name).toString();
}

std::optional<int> integerData(const QJsonObject& message)
{
    const QJsonValue data = message.value(QStringLiteral("data"));
    if (data.isString())
        return data.toString().toInt();
    if (data.isDouble()) {
        const double number = data.toDouble();
        // The range is checked before the cast, because converting a double outside int's range is
        // undefined: 3.0 gives 3, while 2.5 and 3e9 give 0.
        const bool whole = std::isfinite(number) && std::floor(number) == number
            && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        return whole ? int(number) : 0;
    }
    return std::nullopt;
}

QString messageText(const QJsonObject& message)
{
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

} // namespace vorn::core
