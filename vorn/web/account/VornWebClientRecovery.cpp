// Password recovery: the existence check, the code check and the new
// password, by e-mail or by phone. Which step follows which is the screens'
// business; the service has to refuse a recovery without a passed check, as
// the stand-in service does.

#include "web/account/AccountLog.h"
#include "web/account/AccountReplies.h"
#include "web/account/AccountRequestRun.h"
#include "web/account/AccountRequests.h"

namespace account = vorn::web::account;
using account::debug;

// The first step by e-mail. A result of 1 emits the registered signal, 0 the not registered one,
// and anything else, say -1, the failed one with the number in the log. The failed signal keeps a
// broken request from looking like an unknown address.
void VornWebClient::checkEmailForFindPasswordRequestThread(const QString& email)
{
    debug() << "User_Login: Begin to check email for find password.|";
    checkEmailExistence(email, {"User_Login: Email exists.", &VornWebClient::userEmailOrPhoneIsRegisteredForFindPass},
                        {"User_Login: Email does not exist.", &VornWebClient::userEmailOrPhoneNotRegisteredForFindPass},
                        {"User_Login: Check email finished with error result:",
                         &VornWebClient::userEmailOrPhoneCheckFailedForFindPass, true});
}

// Emits the same three signals as the e-mail variant, so a listener handles both channels alike
// and cannot tell from the signal which one was asked. The log lines do name the channel.
void VornWebClient::checkPhoneForFindPasswordRequestThread(const QString& countryAreaCode,
                                                           const QString& mobileNumber)
{
    debug() << "User_Login: Begin to check phone for find password.|";
    checkPhoneExistence(countryAreaCode, mobileNumber,
                        {"User_Login: Phone exists.", &VornWebClient::userEmailOrPhoneIsRegisteredForFindPass},
                        {"User_Login: Phone does not exist.", &VornWebClient::userEmailOrPhoneNotRegisteredForFindPass},
                        {"User_Login: Check Phone finished with error result:",
                         &VornWebClient::userEmailOrPhoneCheckFailedForFindPass, true});
}

// Reports whether the code was right and nothing else; no password is involved yet. 0 emits the
// correct signal, and other results emit the error signal, so a failure that has nothing to do
// with the code shows up there too.
void VornWebClient::checkEmailVerificationCodeForFindPasswordRequestThread(const QString& email,
                                                                           const QString& verificationCode)
{
    debug() << "User_Login: Begin to check email verification code for find password.|";
    checkEmailCode(email, verificationCode,
                   {"User_Login: check email verification code for find password pass.",
                    &VornWebClient::userEmailOrPhoneVerifyCodeCorrectForFindPass},
                   {"User_Login: check email verification code for find password with error result:",
                    &VornWebClient::userEmailOrPhoneVerifyCodeErrorForFindPass, true});
}

// The e-mail is an extra here: when it is empty the request leaves it out, and the phone members
// with the code remain. The signals are again those of the e-mail variant.
void VornWebClient::checkPhoneVerificationCodeForFindPasswordRequestThread(const QString& email,
                                                                           const QString& countryAreaCode,
                                                                           const QString& mobileNumber,
                                                                           const QString& verificationCode)
{
    checkPhoneCode(email, countryAreaCode, mobileNumber, verificationCode,
                   {"User_Login: check phone verification code for find password pass.",
                    &VornWebClient::userEmailOrPhoneVerifyCodeCorrectForFindPass},
                   {"User_Login: check phone verification code for find password with error result:",
                    &VornWebClient::userEmailOrPhoneVerifyCodeErrorForFindPass, true});
}

// The last step by e-mail. The request carries the address and the new password but no proof of
// the code check, so the caller must have waited for the correct signal first.
void VornWebClient::recoverTerminalUserPasswordRequestThread(const QString& email, const QString& password)
{
    debug() << "User_Login: Begin to recover terminal user password.|";
    runAccountRequest([email, password] { return account::requestEmailRecovery(email, password); },
                      account::replyCheck,
                      {{0, {"User_Login: recover terminal user password success.",
                            &VornWebClient::userFindPassSuccess}}},
                      {"User_Login: recover terminal user password failed with error result:",
                       &VornWebClient::userFindPassFailed, true});
}

void VornWebClient::recoverTerminalUserPasswordPhoneRequestThread(const QString& countryAreaCode,
                                                                  const QString& mobileNumber,
                                                                  const QString& password)
{
    debug() << "User_Login: Begin to recover terminal user password with phone.|";
    // The four strings are captured by value, since the lambda runs on a pool thread and may
    // outlive the references passed in.
    runAccountRequest(
        [countryAreaCode, mobileNumber, password] {
            return account::requestPhoneRecovery(countryAreaCode, mobileNumber, password);
        },
        account::phoneRecoveryResult,
        {{0, {"User_Login: recover terminal user password with phone success.", &VornWebClient::userFindPassSuccess}},
         {account::userNotDetermined,
          {"User_Login: recover terminal user password with phone failed, this phone is not registered.",
           &VornWebClient::userFindPassFailed}}},
        {"User_Login: recover terminal user password with phone failed with error result:",
         &VornWebClient::userFindPassFailed, true});
}
