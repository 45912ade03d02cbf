#pragma once
// The log lines of the account requests: every one starts with "User_Login:"
// and none carries a password or a verification code.

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace vorn::web::account {

inline QDebug debug()
{
    return qDebug().noquote();
}

inline QDebug warning()
{
    return qWarning().noquote();
}

// An object as it appears in a log line.
inline QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace vorn::web::account
