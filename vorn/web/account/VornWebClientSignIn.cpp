// Sign-in: the existence checks before it, the sign-in by e-mail or phone,
// the account picture and its look-up.

#include "web/account/AccountLog.h"
#include "web/account/AccountPicture.h"
#include "web/account/AccountRequestRun.h"
#include "web/account/AccountRequests.h"
#include "web/updates/UpdateCheckPeers.h"
#include "web/frame/WebTiming.h"
#include "web/frame/delayMsec.h"

#include <exception>

namespace account = vorn::web::account;
using account::debug;

// Each of the three outcomes is paired with a log text and the signal to emit. The failure signal
// is shared with the phone check, so a receiver cannot tell from it which of the two checks
// failed.
void VornWebClient::checkEmailForLoginRequestThread(const QString& email)
{
    debug() << "User_Login: Begin to check email before login.|";
    checkEmailExistence(email, {"User_Login: Email exists.", &VornWebClient::userEmailIsRegisteredForLogin},
                        {"User_Login: Email does not exist.", &VornWebClient::userEmailNotRegisteredForLogin},
                        {"User_Login: Check email finished with error result:",
                         &VornWebClient::userEmailOrPhoneCheckFailedForLogin, true});
}

// Works like the e-mail check but has its own signals for found and not found. Area code and
// number travel as two values and are not joined here.
void VornWebClient::checkPhoneForLoginRequestThread(const QString& countryAreaCode, const QString& mobileNumber)
{
    debug() << "User_Login: Begin to check phone for login by phone number.|";
    checkPhoneExistence(countryAreaCode, mobileNumber,
                        {"User_Login: when login, phone exists.", &VornWebClient::userPhoneIsRegisteredForLogin},
                        {"User_Login: when login, phone does not exist.",
                         &VornWebClient::userPhoneNotRegisteredForLogin},
                        {"User_Login: when login, check phone finished with error result:",
                         &VornWebClient::userEmailOrPhoneCheckFailedForLogin, true});
}

namespace {

// A sign-in's reading: its result and, when signed in, its account. Each
// sign-in hands its own to its answer, so that two in flight never answer
// with each other's account.
struct SignInReading {
    // Stays -1 until readSignIn stores the code taken from the reply.
    int result = -1;
    account::AccountRecord record;
};

// The reading step of both kinds of sign-in. It works only on its argument and a local reading, so
// it needs nothing from the client object.
SignInReading readSignIn(const QByteArray& bytes)
{
    SignInReading reading;
    reading.result = account::signInResult(bytes, &reading.record);
    return reading;
}

} // namespace

// Gives runRequest three steps: send, read with readSignIn, answer with answerSignIn. E-mail and
// password are captured by value, so the request does not depend on the caller's strings, while
// the serial number is read only when the request step runs.
void VornWebClient::userLoginRequestThread(const QString& email, const QString& password)
{
    debug() << "User_Login: Begin to request login.|";
    vorn::web::runRequest(
        this, [this, email, password] { return account::requestEmailSignIn(email, password, updatePeers.serialNumber()); },
        readSignIn, [this](const SignInReading& reading) { answerSignIn(reading.result, reading.record); });
}

// Differs from the e-mail sign-in in the request step alone; reading and answer are the same, so a
// change to either affects both.
void VornWebClient::userPhoneLoginRequestThread(const QString& countryAreaCode, const QString& mobileNumber,
                                                const QString& password)
{
    debug() << "User_Login: Begin to request phone login.|";
    vorn::web::runRequest(
        this,
        [this, countryAreaCode, mobileNumber, password] {
            return account::requestPhoneSignIn(countryAreaCode, mobileNumber, password, updatePeers.serialNumber());
        },
        readSignIn, [this](const SignInReading& reading) { answerSignIn(reading.result, reading.record); });
}

// The common end of both sign-ins. Any result but signedIn returns early, before account data is
// stored or sent; a wrong password and a locked account have signals of their own.
void VornWebClient::answerSignIn(int result, const account::AccountRecord& record)
{
    if (result != account::signedIn) {
        answerAccountRequest(result,
                             {{account::wrongPassword,
                               {"User_Login: password error.", &VornWebClient::userLoginPasswordError}},
                              {account::accountLocked,
                               {"User_Login: account locked.", &VornWebClient::userLoginAccountLocked}}},
                             {"User_Login: login failed.", &VornWebClient::userLoginFailed});
        return;
    }
    // Set before the first signal, so a slot called directly by one of them already finds the
    // account in place.
    account::setSignedInAccount(record.email);
    emit userLoginUserName(record.userName);
    emit userLoginEmail(record.email);
    emit userLoginCountryAreaCode(record.countryAreaCode);
    emit userLoginMobileNumber(record.mobileNumber);
    // The success signal comes last and after this wait, when the four signals with the account's
    // details have already gone out.
    delayMsec(vorn::web::timing::signInSuccessWaitMs);
    emit userLoginSuccess();
    debug() << "User_Login: check account and password pass.";
}

// A result of 0 means the picture was fetched, and any other value is a failure. Both answers
// carry the e-mail, so the receiver can match them to the account asked for. The catch covers what
// is thrown out of this call itself.
void VornWebClient::getUserAccountImgRequestThread(const QString& email)
{
    debug() << "User_Login: get user account img thread Enter|";
    try {
        vorn::web::runOnPool(
            this, [email] { return account::downloadAccountPicture(email); },
            [this, email](int result) {
                if (result == 0) {
                    debug() << "User_Login: get user account img successful for email:" << email;
                    emit userLoginGetAccountImgStatus(email, true);
                } else {
                    account::warning() << "User_Login: get user account img failed for email:" << email;
                    emit userLoginGetAccountImgStatus(email, false);
                }
            });
    } catch (const std::exception& error) {
        account::warning() << "User_Login: Exception caught while get user account img for email:" << email
                           << error.what();
    }
}

// Looks the picture up directly on the caller's thread, without a download.
QString VornWebClient::findImageFile()
{
    return account::findAccountPicture();
}
