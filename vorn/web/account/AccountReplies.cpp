/*
 * Turns the raw bytes of account replies into the small result numbers that the request handlers
 * choose their answers by. Bytes pass through replyObject and codedReply, which refuse anything
 * that is not a JSON object with a "code". Readers that need only success build on acceptedReply
 * or acceptedData, while those that tell refusals apart take the CodedReply and branch on the code
 * themselves. The functions keep no state between calls; apart from the log, the only output
 * beside the return value is the record that signInResult fills.
 */
#include "web/account/AccountReplies.h"

#include "web/account/AccountLog.h"
#include "web/frame/Envelope.h"

#include <QJsonValue>

namespace vorn::web::account {

namespace {

constexpr int successCode = 200;
constexpr int refusedCode = 501;
constexpr int failedChangeCode = 500;

// These texts are compared with the server's "msg" for exact equality, so a changed character or
// added space turns the specific result into the general -1.
const QString wrongPasswordText = QStringLiteral("登录密码错误");
const QString lockedText = QStringLiteral("终端用户被锁定");
const QString undeterminedUserText = QStringLiteral("无法确定终端用户");

// Empty or unparseable bytes are refused without a line.
std::optional<QJsonObject> replyObject(const QByteArray& bytes)
{
    // fromJson gives a null document for empty input as well as for a parse error, so one test
    // covers both.
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isNull())
        return std::nullopt;
    if (!document.isObject()) {
        warning() << "User_Login: json is not Object!";
        return std::nullopt;
    }
    return document.object();
}

bool hasCode(const QJsonObject& reply)
{
    if (reply.contains(QLatin1String("code")))
        return true;
    warning() << "User_Login: Not contains code!";
    return false;
}

void logCode(int code)
{
    debug() << "User_Login: : code:" << code;
}

void logRefusal(const QJsonObject& reply, int code)
{
    warning() << QStringLiteral("User_Login: Search error!, error code: %1").arg(code);
    if (reply.contains(QLatin1String("msg")))
        warning() << "User_Login: Error message:" << reply.value(QLatin1String("msg")).toString();
}

void logReply(const QJsonObject& reply)
{
    debug() << "User_Login:  obj is" << compact(reply);
}

// Holds its own copy of the object, so it stays valid after the parsed document is gone.
struct CodedReply {
    QJsonObject object;
    int code;
};

// The reply object with its "code" (a number or numeric text), the object
// logged first where a reader wants it; none, after its line, without either.
std::optional<CodedReply> codedReply(const QByteArray& bytes, bool logWholeReply)
{
    const std::optional<QJsonObject> reply = replyObject(bytes);
    if (!reply)
        return std::nullopt;
    if (logWholeReply)
        logReply(*reply);
    // The code is checked after the optional logging, so a reply without a code still shows up in
    // the log where the reader asked for it.
    if (!hasCode(*reply))
        return std::nullopt;
    return CodedReply{*reply, vorn::web::replyCode(*reply)};
}

// The account reply steps: the reply object when its code is 200.
std::optional<QJsonObject> acceptedReply(const QByteArray& bytes, bool logWholeReply = false)
{
    const std::optional<CodedReply> reply = codedReply(bytes, logWholeReply);
    if (!reply)
        return std::nullopt;
    if (reply->code != successCode) {
        logRefusal(reply->object, reply->code);
        return std::nullopt;
    }
    logCode(reply->code);
    return reply->object;
}

// "data" of an accepted reply, logged; none when it is missing.
std::optional<QJsonObject> acceptedData(const QByteArray& bytes)
{
    const std::optional<QJsonObject> reply = acceptedReply(bytes);
    if (!reply || !reply->contains(QLatin1String("data")))
        return std::nullopt;
    // A "data" that is not an object becomes an empty one rather than a failure. Its flags then
    // read as empty text, which gives 0 in existenceFlag and -1 in passFlag.
    const QJsonObject data = reply->value(QLatin1String("data")).toObject();
    debug() << "User_Login: : obj1 is" << compact(data);
    return data;
}

// The text "1" gives 1, while the JSON number 1 gives 0, because toString returns an empty string
// for a value that is not text. A refused reply or missing "data" gives -1.
int existenceFlag(const QByteArray& bytes, const char* name, const char* resultLine)
{
    const std::optional<QJsonObject> data = acceptedData(bytes);
    if (!data)
        return -1;
    // Sent as text: a number or any other value counts as 0.
    const int flag = data->value(QLatin1String(name)).toString().toInt();
    debug() << resultLine << flag;
    return flag;
}

int passFlag(const QByteArray& bytes, const char* name)
{
    const std::optional<QJsonObject> data = acceptedData(bytes);
    if (!data)
        return -1;
    const QString flag = data->value(QLatin1String(name)).toString();
    debug() << "User_Login: :" << name << "is" << flag;
    // The comparison is exact: "Yes", "1" or a JSON true all count as not passed.
    return flag == QLatin1String("yes") ? 0 : -1;
}

} // namespace

int replyCheck(const QByteArray& bytes)
{
    return acceptedReply(bytes) ? 0 : -1;
}

int emailExistence(const QByteArray& bytes)
{
    return existenceFlag(bytes, "emailExistFlg", "User_Login: : requestCheckEmailResult is");
}

int phoneExistence(const QByteArray& bytes)
{
    return existenceFlag(bytes, "phoneExistFlg", "User_Login: : m_requestCheckPhoneResult is");
}

int emailCodeCheck(const QByteArray& bytes)
{
    return passFlag(bytes, "emailVerificationCodePassFlg");
}

int phoneCodeCheck(const QByteArray& bytes)
{
    return passFlag(bytes, "phoneVerificationCodePassFlg");
}

// Writes the record only on the path that returns signedIn, so the caller's record is untouched on
// every other result. The pointer is not checked and has to be valid.
int signInResult(const QByteArray& bytes, AccountRecord* record)
{
    const std::optional<CodedReply> coded = codedReply(bytes, false);
    if (!coded)
        return -1;
    // Points into coded, which lives to the end of the function.
    const QJsonObject* reply = &coded->object;
    const int code = coded->code;
    if (code == successCode) {
        logCode(code);
        if (!reply->contains(QLatin1String("data"))) {
            debug() << "User_Login: login failed.";
            return -1;
        }
        const QJsonObject data = reply->value(QLatin1String("data")).toObject();
        debug() << "User_Login: data is:" << compact(data);
        // A missing or non-text field becomes an empty string and does not fail the sign-in.
        const auto text = [&](const char* key) { return data.value(QLatin1String(key)).toString(); };
        *record = {text("userName"), text("email"), text("mobileNumber"), text("countryAreaCode")};
        debug() << "User_Login: Request user Login from server successed.";
        return signedIn;
    }
    // Only code 501 has its message examined; any other code but 200 is logged as a refusal and
    // ends as -1.
    if (code != refusedCode) {
        logRefusal(*reply, code);
        return -1;
    }
    logCode(code);
    if (!reply->contains(QLatin1String("msg"))) {
        debug() << "User_Login: no msg.";
        return -1;
    }
    const QString message = reply->value(QLatin1String("msg")).toString();
    debug() << "User_Login: user login message:" << message;
    if (message == wrongPasswordText) {
        debug() << "User_Login: when login password error.";
        return wrongPassword;
    }
    if (message == lockedText) {
        debug() << "User_Login: when login account locked.";
        return accountLocked;
    }
    debug() << "User_Login: login failed.";
    return -1;
}

int passwordChangeResult(const QByteArray& bytes)
{
    const std::optional<CodedReply> coded = codedReply(bytes, true);
    if (!coded)
        return -1;
    const QJsonObject* reply = &coded->object;
    const int code = coded->code;
    switch (code) {
    case successCode:
        logCode(code);
        debug() << "User_Login: reset password successed.";
        return 0;
    // Kept apart from the default branch so that code 500 logs its own line instead of the general
    // refusal; the result is -1 either way.
    case failedChangeCode:
        debug() << "User_Login: reset password failed.";
        return -1;
    case refusedCode:
        logCode(code);
        if (!reply->contains(QLatin1String("msg"))) {
            debug() << "User_Login: no msg.";
            return -1;
        }
        // The message is only logged here. Unlike in signInResult, its text does not affect the
        // outcome: code 501 with any "msg" means the old password was refused.
        debug() << "User_Login: Error message:" << reply->value(QLatin1String("msg")).toString();
        debug() << "User_Login: when reset password, old password error.";
        return oldPasswordRefused;
    default:
        logRefusal(*reply, code);
        return -1;
    }
}

// The success line is written only after the whole check has passed; a failure has already been
// logged by the steps below it, where they log one.
int changeResult(const QByteArray& bytes, const char* successLine)
{
    if (!acceptedReply(bytes, true))
        return -1;
    debug() << successLine;
    return 0;
}

int phoneRecoveryResult(const QByteArray& bytes)
{
    const std::optional<CodedReply> reply = codedReply(bytes, true);
    if (!reply)
        return -1;
    if (reply->code == successCode) {
        logCode(reply->code);
        return 0;
    }
    logRefusal(reply->object, reply->code);
    // The message alone decides here, whatever the refusing code was; a missing "msg" reads as
    // empty text and gives -1.
    return reply->object.value(QLatin1String("msg")).toString() == undeterminedUserText ? userNotDetermined : -1;
}

} // namespace vorn::web::account
