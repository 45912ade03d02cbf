// The account paths of "/terminaluser/": existence checks, sign-in, the
// account picture, registration and the account changes. The service
// answers refusals with code 500 and a reason, and the sign-in and the
// password change with 501 and the texts the client compares.
#include "web/RequestBodies.h"
#include "web/ServiceReplies.h"
#include "web/ServiceRoutes.h"
#include "web/UploadedPicture.h"

namespace vorn::websim {

namespace {

const QString kWrongPassword = QStringLiteral("登录密码错误");
const QString kLocked = QStringLiteral("终端用户被锁定");
// Sent with code 501 by the sign-in and as a plain refusal by the account changes.
const QString kNoSuchUser = QStringLiteral("终端用户不存在");
const QString kOldPasswordWrong = QStringLiteral("原密码错误");

// The existence checks pass the pointer from a lookup, so a null one becomes "0" and a found
// account "1".
QString flag(bool set)
{
    return set ? QStringLiteral("1") : QStringLiteral("0");
}

// Leaves out the password and the picture; the picture has a path of its own.
QJsonObject signedIn(const Account& account)
{
    return {{"userName", account.userName},
            {"email", account.email},
            {"mobileNumber", account.mobileNumber},
            {"countryAreaCode", account.countryAreaCode}};
}

HttpResponse logon(ServiceState& state, const QJsonObject& data)
{
    const QString email = textOf(data, "email");
    // A non-empty e-mail decides the lookup alone: when it is unknown, the phone number in the
    // same request is not tried.
    Account* account = email.isEmpty()
        ? state.accounts.byPhone(textOf(data, "countryAreaCode"), textOf(data, "mobileNumber"))
        : state.accounts.byEmail(email);
    if (!account)
        return envelope(501, kNoSuchUser);
    // Tested before the password, so a locked account gets this answer whether or not the password
    // is right.
    if (account->locked)
        return envelope(501, kLocked);
    if (account->password != textOf(data, "password"))
        return envelope(501, kWrongPassword);
    return success(signedIn(*account));
}

HttpResponse accountPicture(ServiceState& state, const QJsonObject& data)
{
    const Account* account = state.accounts.byEmail(textOf(data, "email"));
    // An unknown account and one without a picture get the same answer.
    if (!account || account->picture.isEmpty())
        return failure(404, QStringLiteral("no picture"));
    HttpResponse response;
    // SVG is the one suffix that differs from its media type; "png", for example, simply becomes
    // "image/png".
    response.contentType = account->pictureSuffix == QLatin1String("svg") ? QByteArray("image/svg+xml")
                                                                         : "image/" + account->pictureSuffix.toLatin1();
    response.headers.add("Content-Disposition",
                         "attachment; filename=\"vornUserAccountImg." + account->pictureSuffix.toLatin1() + '"');
    response.body = account->picture;
    return response;
}

struct Upload {
    QJsonObject data;
    // Empty when no file part was sent, which addAccount accepts and updateImage refuses.
    std::optional<UploadedPicture> picture;
    QString refused;  // non-empty when the body or its picture is not acceptable
};

Upload readUpload(const HttpRequest& request)
{
    Upload upload;
    const QList<MultipartPart> parts = parseMultipart(request.headers.value("Content-Type"), request.body);
    // Parts may come in either order and those with other names are skipped. A repeated part
    // replaces the earlier one.
    for (const MultipartPart& part : parts) {
        if (part.name == QLatin1String("data")) {
            upload.data = jsonObject(part.data);
        } else if (part.name == QLatin1String("file")) {
            UploadedPicture picture;
            // Returns at once, so that the reason for refusing the picture is not replaced by the
            // one for missing data below.
            if (!readUploadedPicture(part, &picture, &upload.refused))
                return upload;
            upload.picture = picture;
        }
    }
    // Covers both a body without a data part and one whose object is empty; the callers look for
    // their fields in it.
    if (upload.data.isEmpty())
        upload.refused = QStringLiteral("no account data");
    return upload;
}

HttpResponse addAccount(ServiceState& state, const HttpRequest& request)
{
    const Upload upload = readUpload(request);
    if (!upload.refused.isEmpty())
        return refusal(upload.refused);
    Account account;
    account.email = textOf(upload.data, "email");
    account.password = textOf(upload.data, "password");
    account.userName = textOf(upload.data, "username");
    // The plus sign is dropped, so "+49" is kept as "49", the form resetPhone stores too.
    account.countryAreaCode = textOf(upload.data, "countryAreaCode").remove(QLatin1Char('+'));
    account.mobileNumber = textOf(upload.data, "mobileNumber");
    // The phone number is not required here; when it is empty, the duplicate check for phones is
    // skipped.
    if (account.email.isEmpty() || account.password.isEmpty() || account.userName.isEmpty())
        return refusal(QStringLiteral("e-mail, password and user name are needed"));
    if (state.accounts.byEmail(account.email))
        return refusal(QStringLiteral("e-mail already registered"));
    if (!account.mobileNumber.isEmpty() && state.accounts.byPhone(account.countryAreaCode, account.mobileNumber))
        return refusal(QStringLiteral("phone already registered"));
    if (upload.picture) {
        account.picture = upload.picture->bytes;
        account.pictureSuffix = upload.picture->suffix;
    }
    // Comes after all the checks, so a refused registration leaves the store as it was.
    state.accounts.add(account);
    return success();
}

HttpResponse updateImage(ServiceState& state, const HttpRequest& request)
{
    const Upload upload = readUpload(request);
    if (!upload.refused.isEmpty())
        return refusal(upload.refused);
    Account* account = state.accounts.byEmail(textOf(upload.data, "email"));
    if (!account)
        return refusal(kNoSuchUser);
    if (!upload.picture)
        return refusal(QStringLiteral("no picture"));
    // Bytes and suffix must change together, because accountPicture derives the content type and
    // the file name from the suffix.
    account->picture = upload.picture->bytes;
    account->pictureSuffix = upload.picture->suffix;
    return success();
}

HttpResponse resetPassword(ServiceState& state, const QJsonObject& body)
{
    Account* account = state.accounts.byEmail(textOf(body, "email"));
    if (!account)
        return refusal(kNoSuchUser);
    // The old password is checked before the new one is looked at, so a request wrong in both gets
    // the 501 text.
    if (account->password != textOf(body, "oldPassword"))
        return envelope(501, kOldPasswordWrong);
    if (textOf(body, "newPassword").isEmpty())
        return refusal(QStringLiteral("no new password"));
    account->password = textOf(body, "newPassword");
    return success();
}

HttpResponse resetUsername(ServiceState& state, const QJsonObject& body)
{
    Account* account = state.accounts.byEmail(textOf(body, "email"));
    if (!account)
        return refusal(kNoSuchUser);
    // Keeps the rule of addAccount that an account has a user name.
    if (textOf(body, "username").isEmpty())
        return refusal(QStringLiteral("no user name"));
    account->userName = textOf(body, "username");
    return success();
}

// The change carries its own code: one sent for a phone change to the new
// number at the request of this account.
HttpResponse resetPhone(ServiceState& state, const QJsonObject& body)
{
    Account* account = state.accounts.byEmail(textOf(body, "email"));
    if (!account)
        return refusal(kNoSuchUser);
    const QString area = textOf(body, "areaCode").remove(QLatin1Char('+'));
    const QString number = textOf(body, "phoneNum");
    if (number.isEmpty())
        return refusal(QStringLiteral("no phone number"));
    // The holder may be this same account, so confirming the number it already has is not refused
    // as a duplicate.
    const Account* holder = state.accounts.byPhone(area, number);
    if (holder && holder != account)
        return refusal(QStringLiteral("phone already registered"));
    SentCode sent;
    // useCode has to stand first: it fills in sent, which the other two tests read, and || skips
    // them when it fails. The code must fit the new number, have been sent for a phone change and
    // belong to this account's e-mail, whose case does not matter.
    if (!state.accounts.useCode(AccountStore::phoneTarget(area, number), textOf(body, "verifyCode"), &sent)
        || sent.verificationType != QLatin1String("reset_phone_sms")
        || sent.email.compare(account->email, Qt::CaseInsensitive) != 0)
        return refusal(QStringLiteral("verification code wrong"));
    account->countryAreaCode = area;
    account->mobileNumber = number;
    return success();
}

// Only after the bound number's unbinding code passed its check.
HttpResponse unbindPhone(ServiceState& state, const QJsonObject& body)
{
    Account* account = state.accounts.byEmail(textOf(body, "email"));
    if (!account)
        return refusal(kNoSuchUser);
    // Both numbers pass through phoneTarget, so they are compared in the same form. The test for
    // an empty number comes first, so that an account without a phone cannot match a request that
    // names none.
    if (account->mobileNumber.isEmpty()
        || AccountStore::phoneTarget(account->countryAreaCode, account->mobileNumber)
            != AccountStore::phoneTarget(textOf(body, "areaCode"), textOf(body, "phoneNum")))
        return refusal(QStringLiteral("phone not bound to this account"));
    // Reached only when the number matches, so a request for another number does not touch the
    // grant.
    if (!state.accounts.takeGrant(account->email, AccountStore::Grant::UnbindPhone))
        return refusal(QStringLiteral("verification required"));
    // An empty mobileNumber is what marks an account as having no phone, as the test above reads
    // it.
    account->countryAreaCode.clear();
    account->mobileNumber.clear();
    return success();
}

} // namespace

// The registering function follows what a handler takes: addJsonRoute and addFormRoute hand over a
// parsed object, addRequestRoute the whole request. The two upload paths need the latter, since
// readUpload works from the Content-Type header and the raw body.
void addAccountRoutes(RouteTable& routes, ServiceState& state)
{
    // An unknown address is still a success; the result is in the flag alone.
    addJsonRoute(routes, state, "/terminaluser/checkEmail", [](ServiceState& s, const QJsonObject& body) {
        return success({{"emailExistFlg", flag(s.accounts.byEmail(textOf(body, "email")))}});
    });
    addJsonRoute(routes, state, "/terminaluser/checkPhone", [](ServiceState& s, const QJsonObject& body) {
        return success({{"phoneExistFlg",
                         flag(s.accounts.byPhone(textOf(body, "countryAreaCode"), textOf(body, "mobileNumber")))}});
    });
    addFormRoute(routes, state, "/terminaluser/logon", logon);
    addFormRoute(routes, state, "/terminaluser/getTerminalUserIcon", accountPicture);
    addRequestRoute(routes, state, "/terminaluser/add", addAccount);
    addRequestRoute(routes, state, "/terminaluser/updateImage", updateImage);
    addJsonRoute(routes, state, "/terminaluser/resetPassword", resetPassword);
    addJsonRoute(routes, state, "/terminaluser/resetUsername", resetUsername);
    addJsonRoute(routes, state, "/terminaluser/resetPhoneNum", resetPhone);
    addJsonRoute(routes, state, "/terminaluser/unbindPhoneNum", unbindPhone);
}

} // namespace vorn::websim
