/*
 * Turns account operations into posts to "/terminaluser/..." paths and hands the reply bytes back
 * unparsed. A public function gathers its members in a JSON object, with small helpers shaping the
 * phone members, and passes it to postForm, postJson or, when a picture travels along, postUpload.
 * The reply then goes through replyBytes, where a failed exchange turns into a warning and an
 * empty array. Nothing is kept between calls. A body holding a password or code is either not
 * logged or logged before the secret is inserted.
 */
#include "web/account/AccountRequests.h"

#include "web/account/AccountLog.h"
#include "web/account/AccountUpload.h"
#include "web/frame/RequestBody.h"
#include "web/frame/WebExchange.h"


namespace vorn::web::account {

namespace {

// The parameter is a copy, so the in-place removal leaves the caller's string alone. "+86" becomes
// "86"; "86" and an empty code stay as they are.
QString withoutPlus(QString areaCode)
{
    return areaCode.remove(QLatin1Char('+'));
}

enum class FailureLine { WithErrorText, ServerError };

// An empty result can mean a failed exchange or a successful reply without a body; the warning in
// the log tells them apart. ServerError writes a fixed line and leaves errorText out.
QByteArray replyBytes(const WebReply& reply, FailureLine line = FailureLine::WithErrorText)
{
    if (reply.ok)
        return reply.body;
    if (line == FailureLine::ServerError)
        warning() << "User_Login: Error: server error";
    else
        warning() << "User_Login: Error:" << reply.errorText;
    return {};
}

QJsonObject phoneObject(const QString& countryAreaCode, const QString& mobileNumber)
{
    return {{"countryAreaCode", withoutPlus(countryAreaCode)}, {"mobileNumber", mobileNumber}};
}

// The phone change and the unbinding name the phone members their own way.
QJsonObject accountPhoneObject(const QString& email, const QString& countryAreaCode, const QString& mobileNumber)
{
    return {{"areaCode", withoutPlus(countryAreaCode)}, {"email", email}, {"phoneNum", mobileNumber}};
}

// The content type names the boundary that separates the parts of the body, so both have to come
// from the same Upload; otherwise the server could not split the parts.
QByteArray postUpload(const QString& path, const Upload& upload)
{
    WebRequest request;
    request.path = path;
    request.contentType = upload.contentType;
    request.body = upload.body;
    return replyBytes(exchange(request));
}

// Common end of both sign-ins. credentials is a copy, so adding snCode does not touch the caller's
// object. The log gets enterLine alone, because the object already holds the password.
QByteArray signIn(const char* enterLine, QJsonObject credentials, const QString& serialNumber)
{
    debug() << enterLine;
    credentials.insert(QStringLiteral("snCode"), serialNumber);
    return replyBytes(postForm(QStringLiteral("/terminaluser/logon"), credentials));
}

} // namespace

// Numbers without a case of their own, 1 and 4 among them, give the registration word. So 4 is
// "register_email" here but "unbind_phone_sms" in phoneCodePurpose.
QString emailCodePurpose(int verifyCodeType)
{
    switch (verifyCodeType) {
    case 2:
        return QStringLiteral("recover_pw_email");
    case 3:
        return QStringLiteral("reset_phone_email");
    default:
        return QStringLiteral("register_email");
    }
}

// Registration needs its own case here, since the fallback is the phone change: 3 gives
// "reset_phone_sms", and so does an unlisted number such as 0.
QString phoneCodePurpose(int verifyCodeType)
{
    switch (verifyCodeType) {
    case 1:
        return QStringLiteral("register_sms");
    case 2:
        return QStringLiteral("recover_pw_sms");
    case 4:
        return QStringLiteral("unbind_phone_sms");
    default:
        return QStringLiteral("reset_phone_sms");
    }
}

QByteArray requestEmailCheck(const QString& email)
{
    debug() << "User_Login: Request check email Enter|";
    const QJsonObject body{{"email", email}};
    debug() << "User_Login: request json is" << compact(body);
    return replyBytes(postJson(QStringLiteral("/terminaluser/checkEmail"), body), FailureLine::ServerError);
}

QByteArray requestPhoneCheck(const QString& countryAreaCode, const QString& mobileNumber)
{
    debug() << "User_Login: Request check phone Enter|";
    const QJsonObject body = phoneObject(countryAreaCode, mobileNumber);
    debug() << "User_Login: request json is" << compact(body);
    return replyBytes(postJson(QStringLiteral("/terminaluser/checkPhone"), body), FailureLine::ServerError);
}

QByteArray requestEmailSignIn(const QString& email, const QString& password, const QString& serialNumber)
{
    return signIn("User_Login: Request user Login Enter|", {{"email", email}, {"password", password}}, serialNumber);
}

QByteArray requestPhoneSignIn(const QString& countryAreaCode, const QString& mobileNumber, const QString& password,
                              const QString& serialNumber)
{
    // The phone members take the place of "email"; apart from them the object matches the e-mail
    // sign-in, and both go to the same logon path.
    QJsonObject credentials = phoneObject(countryAreaCode, mobileNumber);
    credentials.insert(QStringLiteral("password"), password);
    return signIn("User_Login: Request user phone Login Enter|", credentials, serialNumber);
}

QByteArray requestEmailCode(const QString& email, int verifyCodeType)
{
    debug() << "User_Login: Request send verify code email Enter|";
    const QJsonObject body{{"email", email}, {"verificationType", emailCodePurpose(verifyCodeType)}};
    // Can be logged whole: it holds an address and a purpose word, not the code. formBody is used
    // because the body is posted as a form; the JSON posts log through compact.
    debug() << "User_Login: request json is" << formBody(body);
    return replyBytes(postForm(QStringLiteral("/terminaluser/sendVerifyCodeEmail"), body));
}

QByteArray requestPhoneCode(const QString& email, const QString& countryAreaCode, const QString& mobileNumber,
                            int verifyCodeType)
{
    debug() << "User_Login: Request send verify code phone Enter|";
    QJsonObject body = phoneObject(countryAreaCode, mobileNumber);
    // Inserted even when empty, unlike in requestPhoneCodeCheck. For "+86" and type 4 the body
    // carries countryAreaCode "86" and verificationType "unbind_phone_sms".
    body.insert(QStringLiteral("email"), email);
    body.insert(QStringLiteral("verificationType"), phoneCodePurpose(verifyCodeType));
    debug() << "User_Login: request json is" << formBody(body);
    return replyBytes(postForm(QStringLiteral("/terminaluser/sendVerifyCodePhone"), body));
}

QByteArray requestEmailCodeCheck(const QString& email, const QString& verificationCode)
{
    debug() << "User_Login: Request check email verification code Enter|";
    // Not logged, because the code is part of the object from the start.
    const QJsonObject body{{"email", email}, {"verificationCode", verificationCode}};
    return replyBytes(postForm(QStringLiteral("/terminaluser/checkEmailVerificationCode"), body));
}

QByteArray requestPhoneCodeCheck(const QString& email, const QString& countryAreaCode, const QString& mobileNumber,
                                 const QString& verificationCode)
{
    debug() << "User_Login: Request check phone verification code Enter|";
    QJsonObject body = phoneObject(countryAreaCode, mobileNumber);
    if (!email.isEmpty())
        body.insert(QStringLiteral("email"), email);
    // Has to stay ahead of the next insert; below it, the verification code would end up in the
    // log.
    debug() << "User_Login: request json is" << formBody(body);
    body.insert(QStringLiteral("verificationCode"), verificationCode);
    return replyBytes(postForm(QStringLiteral("/terminaluser/checkPhoneVerificationCode"), body));
}

// Neither recovery request logs its body, as the new password is in it, and neither sends a
// verification code along.
QByteArray requestEmailRecovery(const QString& email, const QString& password)
{
    debug() << "User_Login: Request recover terminal user password Enter|";
    const QJsonObject body{{"email", email}, {"password", password}};
    return replyBytes(postForm(QStringLiteral("/terminaluser/recoverTerminalUserPassword"), body));
}

QByteArray requestPhoneRecovery(const QString& countryAreaCode, const QString& mobileNumber, const QString& password)
{
    debug() << "User_Login: Request recover terminal user password phone Enter|";
    QJsonObject body = phoneObject(countryAreaCode, mobileNumber);
    body.insert(QStringLiteral("password"), password);
    return replyBytes(postForm(QStringLiteral("/terminaluser/recoverTerminalUserPasswordWithPhone"), body));
}

QByteArray requestRegistration(const QString& email, const QString& countryAreaCode, const QString& mobileNumber,
                               const QString& password, const QString& username, const QString& imagePath)
{
    debug() << "User_Login: Request add user Enter|";
    QJsonObject data{{"email", email}, {"password", password}, {"username", username}};
    // The area code alone decides whether the account gets phone members. With an empty one, both
    // members are left out, whatever mobileNumber holds.
    if (!countryAreaCode.isEmpty()) {
        data.insert(QStringLiteral("countryAreaCode"), withoutPlus(countryAreaCode));
        data.insert(QStringLiteral("mobileNumber"), mobileNumber);
    }
    // The picture is read here, so the file must still exist when the request runs. If it cannot
    // be opened, the body holds just "data" and the registration is still sent.
    const Upload upload = pictureUpload(
        data, imagePath, {"User_Login: register without user image.", "Unable to open the file for upload:"});
    debug() << "User_Login: imagePath is" << imagePath;
    return postUpload(QStringLiteral("/terminaluser/add"), upload);
}

QByteArray requestPictureChange(const QString& email, const QString& imagePath)
{
    debug() << "User_Login: Request change user account img Enter|";
    const Upload upload = pictureUpload({{"email", email}}, imagePath,
                                        {"User_Login: change user account without new image.",
                                         "User_Login: Unable to open the file for upload:"});
    return postUpload(QStringLiteral("/terminaluser/updateImage"), upload);
}

QByteArray requestPasswordChange(const QString& email, const QString& oldPassword, const QString& newPassword)
{
    debug() << "User_Login: Request reset password Enter|";
    const QJsonObject body{{"email", email}, {"newPassword", newPassword}, {"oldPassword", oldPassword}};
    return replyBytes(postJson(QStringLiteral("/terminaluser/resetPassword"), body));
}

QByteArray requestUserNameChange(const QString& email, const QString& username)
{
    debug() << "User_Login: Request reset username Enter|";
    const QJsonObject body{{"email", email}, {"username", username}};
    debug() << "User_Login: request json is" << compact(body);
    return replyBytes(postJson(QStringLiteral("/terminaluser/resetUsername"), body));
}

QByteArray requestPhoneChange(const QString& email, const QString& countryAreaCode, const QString& mobileNumber,
                              const QString& verificationCode)
{
    debug() << "User_Login: Request check verification code for reset phone number Enter|";
    QJsonObject body = accountPhoneObject(email, countryAreaCode, mobileNumber);
    debug() << "User_Login: request json is" << compact(body);
    // Added after the log line to keep the code out of it. The member is named "verifyCode" here,
    // but "verificationCode" in the two code checks.
    body.insert(QStringLiteral("verifyCode"), verificationCode);
    return replyBytes(postJson(QStringLiteral("/terminaluser/resetPhoneNum"), body));
}

// Takes no verification code; that check is a request of its own. The body therefore holds no
// secret and is logged whole.
QByteArray requestPhoneUnbinding(const QString& email, const QString& countryAreaCode, const QString& mobileNumber)
{
    debug() << "User_Login: Request unbind phone Enter|";
    const QJsonObject body = accountPhoneObject(email, countryAreaCode, mobileNumber);
    debug() << "User_Login: request json is" << compact(body);
    return replyBytes(postJson(QStringLiteral("/terminaluser/unbindPhoneNum"), body), FailureLine::ServerError);
}

} // namespace vorn::web::account
