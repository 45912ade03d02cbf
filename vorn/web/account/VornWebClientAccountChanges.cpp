// Account changes of the signed-in user: password, user name, picture, phone
// number and its unbinding. The service knows the user only by the e-mail in
// the body (and the shared service token); it has to tie a phone change to a
// passed code check for that account itself, as the stand-in service does.

#include "web/account/AccountLog.h"
#include "web/account/AccountReplies.h"
#include "web/account/AccountRequestRun.h"
#include "web/account/AccountRequests.h"

namespace account = vorn::web::account;
using account::debug;

// Three outcomes are told apart, so that a wrong old password gets its own signal instead of the
// general failure. passwordChangeResult turns the reply into oldPasswordRefused, 0 or another
// number, and a number not listed here ends in userChangeNewPasswordFailed.
void VornWebClient::resetPasswordRequestThread(const QString& email, const QString& oldPassword,
                                               const QString& newPassword)
{
    debug() << "User_Login: Begin to reset password.|";
    runAccountRequest(
        [email, oldPassword, newPassword] { return account::requestPasswordChange(email, oldPassword, newPassword); },
        account::passwordChangeResult,
        {{account::oldPasswordRefused,
          {"User_Login: when reset password, old password error.", &VornWebClient::userChangeOldPasswordError}},
         {0, {"User_Login: reset password successed.", &VornWebClient::userChangeNewPasswordSuccess}}},
        {"User_Login: reset password failed.", &VornWebClient::userChangeNewPasswordFailed});
}

void VornWebClient::resetUsernameRequestThread(const QString& email, const QString& username)
{
    debug() << "User_Login: Begin to reset username.|";
    // changeResult wants a log line besides the bytes, so a small lambda supplies it and leaves a
    // parser that takes the bytes alone. 0 leads to userChangeNameSuccess and other results to
    // userChangeNameFailed.
    runAccountRequest([email, username] { return account::requestUserNameChange(email, username); },
                      [](const QByteArray& bytes) {
                          return account::changeResult(bytes, "User_Login: reset username successed.");
                      },
                      {{0, {"User_Login: reset username successed.", &VornWebClient::userChangeNameSuccess}}},
                      {"User_Login: reset username failed.", &VornWebClient::userChangeNameFailed});
}

void VornWebClient::changeUserAccountImgRequestThread(const QString& email, const QString& imagePath)
{
    // Goes to runRequest directly because the signal carries a bool, while answerAccountRequest
    // calls its signals without arguments. The outcome is therefore logged and emitted by hand: 0
    // emits true, any other number emits false and appears in the log.
    vorn::web::runRequest(
        this, [email, imagePath] { return account::requestPictureChange(email, imagePath); }, account::replyCheck,
        [this](int result) {
            if (result == 0)
                debug() << "User_Login: change user account img success.";
            else
                debug() << "User_Login: change user account img failed with error result:" << result;
            emit userLoginChangeAccountImgResult(result == 0);
        });
}

// The serial is handed on to checkPhoneNaming together with the number and the three signals for
// registered, not registered and failed. Those signals belong to the phone change; registration
// passes its own set to the same helper.
void VornWebClient::checkPhoneForResetPhoneRequestThread(const QString& countryAreaCode, const QString& mobileNumber,
                                                         int serial)
{
    debug() << "User_Login: Begin to check phone for reset phone number.|";
    checkPhoneNaming(countryAreaCode, mobileNumber, &VornWebClient::userChangePhoneIsRegistered,
                     &VornWebClient::userChangePhoneNotRegistered, &VornWebClient::userChangePhoneCheckFailed, serial);
}

// More than a check: the request behind it is requestPhoneChange, which posts to resetPhoneNum.
// When userChangePhoneVerifyCodeCorrect is emitted the number has already been changed, so no
// further request is needed. Any result but 0 is reported as a code error, whatever its cause.
void VornWebClient::checkPhoneVerificationCodeForResetPhoneRequestThread(const QString& email,
                                                                         const QString& countryAreaCode,
                                                                         const QString& mobileNumber,
                                                                         const QString& verificationCode)
{
    debug() << "User_Login: Begin to check verification code for reset phone number.|";
    runAccountRequest(
        [email, countryAreaCode, mobileNumber, verificationCode] {
            return account::requestPhoneChange(email, countryAreaCode, mobileNumber, verificationCode);
        },
        [](const QByteArray& bytes) { return account::changeResult(bytes, "User_Login: reset phone number successed."); },
        {{0, {"User_Login: check verification code for reset phone number pass.",
              &VornWebClient::userChangePhoneVerifyCodeCorrect}}},
        {"User_Login: check verification code for reset phone number not pass.",
         &VornWebClient::userChangePhoneVerifyCodeError});
}

// Only checks the code and leaves the phone bound; unbindPhoneRequestThread is the separate second
// step. This differs from the phone change above, where one request does both.
void VornWebClient::checkPhoneVerificationCodeForUnbindRequestThread(const QString& email,
                                                                     const QString& countryAreaCode,
                                                                     const QString& mobileNumber,
                                                                     const QString& verificationCode)
{
    checkPhoneCode(email, countryAreaCode, mobileNumber, verificationCode,
                   {"User_Login: check phone verification code for unbind pass.",
                    &VornWebClient::userUnbindPhoneVerifyCodeCorrect},
                   {"User_Login: check phone verification code for unbind with error result:",
                    &VornWebClient::userUnbindPhoneVerifyCodeError, true});
}

// Sends the e-mail and the phone but no code, so it has to come after the code check has passed;
// nothing here enforces that order. replyCheck reduces the reply to a number, and 0 alone counts
// as unbound.
void VornWebClient::unbindPhoneRequestThread(const QString& email, const QString& countryAreaCode,
                                             const QString& mobileNumber)
{
    runAccountRequest(
        [email, countryAreaCode, mobileNumber] {
            return account::requestPhoneUnbinding(email, countryAreaCode, mobileNumber);
        },
        account::replyCheck,
        {{0, {"User_Login: unbind phone successed.", &VornWebClient::userUnbindPhoneSuccess}}},
        {"User_Login: unbind phone failed with error result:", &VornWebClient::userUnbindPhoneFailed, true});
}
