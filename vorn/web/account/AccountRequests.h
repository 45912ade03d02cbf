#pragma once
// The request builders of the account requests: each runs one exchange on
// the calling (pool) thread and returns the reply's bytes, empty after its
// warning when the exchange failed. Area codes go out with every "+" removed.
// No builder logs a password or a verification code.

#include <QByteArray>
#include <QString>

namespace vorn::web::account {

// The code words of a purpose number, by channel.
QString emailCodePurpose(int verifyCodeType);
QString phoneCodePurpose(int verifyCodeType);

QByteArray requestEmailCheck(const QString& email);
QByteArray requestPhoneCheck(const QString& countryAreaCode, const QString& mobileNumber);

// snCode is the PC's serial number, asked afresh for every sign-in.
QByteArray requestEmailSignIn(const QString& email, const QString& password, const QString& serialNumber);
QByteArray requestPhoneSignIn(const QString& countryAreaCode, const QString& mobileNumber, const QString& password,
                              const QString& serialNumber);

QByteArray requestEmailCode(const QString& email, int verifyCodeType);
QByteArray requestPhoneCode(const QString& email, const QString& countryAreaCode, const QString& mobileNumber,
                            int verifyCodeType);

QByteArray requestEmailCodeCheck(const QString& email, const QString& verificationCode);
// An empty e-mail is left out of the body.
QByteArray requestPhoneCodeCheck(const QString& email, const QString& countryAreaCode, const QString& mobileNumber,
                                 const QString& verificationCode);

QByteArray requestEmailRecovery(const QString& email, const QString& password);
QByteArray requestPhoneRecovery(const QString& countryAreaCode, const QString& mobileNumber,
                                const QString& password);

// Multipart bodies with the picture at imagePath, or the program's icon.
QByteArray requestRegistration(const QString& email, const QString& countryAreaCode, const QString& mobileNumber,
                               const QString& password, const QString& username, const QString& imagePath);
QByteArray requestPictureChange(const QString& email, const QString& imagePath);

QByteArray requestPasswordChange(const QString& email, const QString& oldPassword, const QString& newPassword);
QByteArray requestUserNameChange(const QString& email, const QString& username);
// Changes the number and checks the code in one step.
QByteArray requestPhoneChange(const QString& email, const QString& countryAreaCode, const QString& mobileNumber,
                              const QString& verificationCode);
QByteArray requestPhoneUnbinding(const QString& email, const QString& countryAreaCode, const QString& mobileNumber);

} // namespace vorn::web::account
