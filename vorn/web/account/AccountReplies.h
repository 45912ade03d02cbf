#pragma once
// The reply readers of the account requests. Each starts with the account
// reply steps (the envelope check with the "User_Login:" texts) and returns
// the reading result: -1 always means failure, the other values belong to the
// request. They log the server's answer, never what the client sent.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace vorn::web::account {

// The signed-in account as the server gave it.
struct AccountRecord {
    QString userName;
    QString email;
    QString mobileNumber;
    QString countryAreaCode;
};

// Sign-in results.
inline constexpr int signedIn = 0;
inline constexpr int wrongPassword = 1;
inline constexpr int accountLocked = 2;
// The phone recovery's answer that no account has that number.
inline constexpr int userNotDetermined = -2;
// The password change's answer that the old password was refused.
inline constexpr int oldPasswordRefused = 1;

// The account reply check: 0 when "code" is 200, else -1.
int replyCheck(const QByteArray& bytes);

// An existence check: the flag of "data" (read as text, a number or 0), or -1.
int emailExistence(const QByteArray& bytes);
int phoneExistence(const QByteArray& bytes);

// A code check: 0 when the flag of "data" is exactly the text "yes", else -1.
int emailCodeCheck(const QByteArray& bytes);
int phoneCodeCheck(const QByteArray& bytes);

// The sign-in: signedIn with the account in record, wrongPassword,
// accountLocked or -1.
int signInResult(const QByteArray& bytes, AccountRecord* record);

// The password change: 0 changed, oldPasswordRefused, or -1.
int passwordChangeResult(const QByteArray& bytes);

// The user name and the phone number change: the reply check, with the
// reply logged and the success line written on code 200.
int changeResult(const QByteArray& bytes, const char* successLine);

// The recovery by phone: 0, userNotDetermined or -1.
int phoneRecoveryResult(const QByteArray& bytes);

} // namespace vorn::web::account
