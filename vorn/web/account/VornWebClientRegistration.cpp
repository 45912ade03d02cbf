// Registration: the e-mail and the phone still free, their codes checked,
// then the account with its picture.

#include "web/account/AccountReplies.h"
#include "web/account/AccountRequestRun.h"
#include "web/account/AccountRequests.h"

namespace account = vorn::web::account;

// Uses the same check as password recovery with registration's own signals. A failed check has a
// null signal: its line and result are logged, and no listener is told.
void VornWebClient::checkEmailRequestThread(const QString& email)
{
    checkEmailExistence(email, {"User_Login: Email exists.", &VornWebClient::userEmailIsRegisteredForRegister},
                        {"User_Login: Email does not exist.", &VornWebClient::userEmailNotRegisteredForRegister},
                        {"User_Login: Check email finished with error result:", nullptr, true});
}

// Unlike the e-mail check, a failure here has a signal of its own. The serial goes to
// checkPhoneNaming with the number.
void VornWebClient::checkPhoneRequestThread(const QString& countryAreaCode, const QString& mobileNumber, int serial)
{
    checkPhoneNaming(countryAreaCode, mobileNumber, &VornWebClient::userPhoneIsRegisteredForRegister,
                     &VornWebClient::userPhoneNotRegisteredForRegister,
                     &VornWebClient::userPhoneCheckFailedForRegister, serial);
}

// Checks the code without creating anything; the account comes into being with
// addUserRequestThread. 0 emits the correct signal, other results the error signal.
void VornWebClient::checkEmailVerificationCodeRequestThread(const QString& email, const QString& verificationCode)
{
    checkEmailCode(email, verificationCode,
                   {"User_Login: check email verification code pass.",
                    &VornWebClient::userEmailVerifyCodeCorrectForRegister},
                   {"User_Login: check email verification code with error result:",
                    &VornWebClient::userEmailVerifyCodeErrorForRegister, true});
}

// Emits phone signals separate from the e-mail ones, so a listener can follow the two checks
// independently. An empty e-mail is allowed.
void VornWebClient::checkPhoneVerificationCodeRequestThread(const QString& email, const QString& countryAreaCode,
                                                            const QString& mobileNumber,
                                                            const QString& verificationCode)
{
    checkPhoneCode(email, countryAreaCode, mobileNumber, verificationCode,
                   {"User_Login: check phone verification code pass.",
                    &VornWebClient::userPhoneVerifyCodeCorrectForRegister},
                   {"User_Login: check phone verification code with error result:",
                    &VornWebClient::userPhoneVerifyCodeErrorForRegister, true});
}

// Sends no verification codes, so the code checks have to be finished before this call. An empty
// area code registers the account without a phone.
void VornWebClient::addUserRequestThread(const QString& email, const QString& countryAreaCode,
                                         const QString& mobileNumber, const QString& password,
                                         const QString& username, const QString& imagePath)
{
    // The copied imagePath is opened on the pool thread, not during this call, so the picture has
    // to stay in place until then. 0 emits userRegisterSuccess; other numbers are logged and emit
    // userRegisterFailed.
    runAccountRequest(
        [email, countryAreaCode, mobileNumber, password, username, imagePath] {
            return account::requestRegistration(email, countryAreaCode, mobileNumber, password, username, imagePath);
        },
        account::replyCheck, {{0, {"User_Login: add user success.", &VornWebClient::userRegisterSuccess}}},
        {"User_Login: add user failed with error result:", &VornWebClient::userRegisterFailed, true});
}
