// Verification codes and password recovery. A code is "sent" by recording
// it (tests read it as the user reads the message); a check uses the code
// up, and a passed recovery or unbinding check allows that one change for
// that one account.
#include "web/RequestBodies.h"
#include "web/ServiceReplies.h"
#include "web/ServiceRoutes.h"

namespace vorn::websim {

namespace {

const QString kUnknownUser = QStringLiteral("无法确定终端用户");

const char* const kEmailTypes[] = {"register_email", "recover_pw_email", "reset_phone_email"};
const char* const kPhoneTypes[] = {"register_sms", "recover_pw_sms", "reset_phone_sms", "unbind_phone_sms"};

// A template so that arrays of different lengths arrive by reference and keep their size for the
// loop.
template <typename Types>
bool known(const Types& types, const QString& type)
{
    for (const char* known : types)
        if (type == QLatin1String(known))
            return true;
    return false;
}

// Both sending and checking go through this, so a code sent to "Me@Host" is found when checked for
// "me@host".
QString emailTarget(const QString& email)
{
    return email.toLower();
}

QString pass(bool passed)
{
    return passed ? QStringLiteral("yes") : QStringLiteral("no");
}

// Refuses types outside the e-mail list, so "register_sms" fails here even though it is valid for
// a phone.
HttpResponse sendEmailCode(ServiceState& state, const QJsonObject& data)
{
    const QString email = textOf(data, "email");
    const QString type = textOf(data, "verificationType");
    if (email.isEmpty() || !known(kEmailTypes, type))
        return refusal(QStringLiteral("e-mail or verification type missing"));
    // Only recovery needs an existing account at this point; for registration there need not be
    // one yet.
    if (type == QLatin1String("recover_pw_email") && !state.accounts.byEmail(email))
        return refusal(kUnknownUser);
    // The address goes in twice: in lower case as the target that a check must name, and as typed.
    state.accounts.send(QStringLiteral("email"), emailTarget(email), type, email);
    return success();
}

HttpResponse sendPhoneCode(ServiceState& state, const QJsonObject& data)
{
    const QString area = textOf(data, "countryAreaCode");
    const QString number = textOf(data, "mobileNumber");
    const QString type = textOf(data, "verificationType");
    if (number.isEmpty() || !known(kPhoneTypes, type))
        return refusal(QStringLiteral("phone or verification type missing"));
    // For "register_sms" and "reset_phone_sms" the number need not belong to an account.
    const bool needsAccount = type == QLatin1String("recover_pw_sms") || type == QLatin1String("unbind_phone_sms");
    if (needsAccount && !state.accounts.byPhone(area, number))
        return refusal(kUnknownUser);
    state.accounts.send(QStringLiteral("sms"), AccountStore::phoneTarget(area, number), type, textOf(data, "email"));
    return success();
}

// A wrong code is not a refusal: the reply is a success envelope whose flag says "no". Of the
// e-mail types only "recover_pw_email" leads to a grant; the others just pass.
HttpResponse checkEmailCode(ServiceState& state, const QJsonObject& data)
{
    SentCode sent;
    const bool passed =
        state.accounts.useCode(emailTarget(textOf(data, "email")), textOf(data, "verificationCode"), &sent);
    // The type comes from the record of the sent code, not from the request, so a client cannot
    // turn a registration code into a recovery.
    if (passed && sent.verificationType == QLatin1String("recover_pw_email"))
        state.accounts.grant(sent.email, AccountStore::Grant::RecoverPassword);
    return success({{"emailVerificationCodePassFlg", pass(passed)}});
}

// Uses the code up first and then grants by the type it was sent for. A number without a holder
// still gets "yes" when the code is right, as in a registration, but no grant.
HttpResponse checkPhoneCode(ServiceState& state, const QJsonObject& data)
{
    const QString area = textOf(data, "countryAreaCode");
    const QString number = textOf(data, "mobileNumber");
    SentCode sent;
    const bool passed =
        state.accounts.useCode(AccountStore::phoneTarget(area, number), textOf(data, "verificationCode"), &sent);
    if (passed) {
        // The phone's own account: recovery and unbinding concern the number's holder.
        const Account* holder = state.accounts.byPhone(area, number);
        // Granted under the holder's e-mail, since recover() asks for grants by account->email
        // even when the account was found by phone.
        if (holder && sent.verificationType == QLatin1String("recover_pw_sms"))
            state.accounts.grant(holder->email, AccountStore::Grant::RecoverPassword);
        if (holder && sent.verificationType == QLatin1String("unbind_phone_sms"))
            state.accounts.grant(holder->email, AccountStore::Grant::UnbindPhone);
    }
    return success({{"phoneVerificationCodePassFlg", pass(passed)}});
}

// Shared by the e-mail and phone paths, which differ only in how they find the account. It needs
// the grant left by an earlier passed check, so the client must send a code, check it and only
// then recover.
HttpResponse recover(ServiceState& state, Account* account, const QString& password)
{
    if (!account)
        return refusal(kUnknownUser);
    if (!state.accounts.takeGrant(account->email, AccountStore::Grant::RecoverPassword))
        return refusal(QStringLiteral("verification required"));
    if (password.isEmpty())
        return refusal(QStringLiteral("no new password"));
    // Written through the pointer, so account must point at the store's own record, not at a copy.
    account->password = password;
    return success();
}

} // namespace

void addVerificationRoutes(RouteTable& routes, ServiceState& state)
{
    addFormRoute(routes, state, "/terminaluser/sendVerifyCodeEmail", sendEmailCode);
    addFormRoute(routes, state, "/terminaluser/sendVerifyCodePhone", sendPhoneCode);
    addFormRoute(routes, state, "/terminaluser/checkEmailVerificationCode", checkEmailCode);
    addFormRoute(routes, state, "/terminaluser/checkPhoneVerificationCode", checkPhoneCode);
    // The lambdas capture nothing, since ObjectHandler is a plain function pointer; the state
    // comes in as a parameter.
    addFormRoute(routes, state, "/terminaluser/recoverTerminalUserPassword", [](ServiceState& s, const QJsonObject& data) {
        return recover(s, s.accounts.byEmail(textOf(data, "email")), textOf(data, "password"));
    });
    addFormRoute(routes, state, "/terminaluser/recoverTerminalUserPasswordWithPhone", [](ServiceState& s, const QJsonObject& data) {
        return recover(s, s.accounts.byPhone(textOf(data, "countryAreaCode"), textOf(data, "mobileNumber")),
                       textOf(data, "password"));
    });
}

} // namespace vorn::websim
