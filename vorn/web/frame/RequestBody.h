#pragma once
// The bodies the web service takes. Form values are percent-encoded in full
// (everything but letters, digits and "-._~"), so that a "+", "&" or "=" in
// an e-mail address or a password reaches the service as it was typed
// instead of turning into a blank or a second field.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace vorn::web {

inline constexpr char jsonContentType[] = "application/json;charset=UTF-8";
inline constexpr char formContentType[] = "application/x-www-form-urlencoded;charset=UTF-8";
inline constexpr char loginContentType[] = "application/x-www-form-urlencoded";

// Indented JSON; the members come out sorted by key.
QByteArray jsonBody(const QJsonObject& object);

// The one field "data" holding the object as compact JSON.
QByteArray formBody(const QJsonObject& object);

// "username=NAME&password=PASSWORD" for the token exchange.
QByteArray loginFormBody(const QString& name, const QString& password);

} // namespace vorn::web
