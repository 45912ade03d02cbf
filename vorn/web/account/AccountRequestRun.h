/*
 * Joins an account request's build and read steps to the handler that reports the outcome on the
 * client. Results from a reader reach either the table lookup in answerAccountRequest or one of
 * three member functions for the phone check. A source that calls runAccountRequest has to include
 * this header, since the template's body is here.
 */
#pragma once
// The account requests' run through the request frame: build and read on the
// pool, then the answer listed for the reading result, or the number check's
// answer by its outcome.

#include "web/account/AccountLog.h"
#include "web/account/AccountReplies.h"
#include "web/account/AccountRequests.h"
#include "web/frame/RequestFrame.h"
#include "web/VornWebClient.h"

template <typename Build, typename Read>
void VornWebClient::runAccountRequest(Build build, Read read, AccountAnswers byResult, AccountAnswer otherwise)
{
    // The answers move into the callback, which keeps its own copies for use after this function's
    // parameters are gone.
    vorn::web::runRequest(this, std::move(build), std::move(read),
                          [this, byResult = std::move(byResult), otherwise](int result) {
                              answerAccountRequest(result, byResult, otherwise);
                          });
}

inline void VornWebClient::checkPhoneNaming(const QString& countryAreaCode, const QString& mobileNumber,
                                            PhoneCheckAnswer registered, PhoneCheckAnswer notRegistered,
                                            PhoneCheckAnswer failed, int serial)
{
    namespace account = vorn::web::account;
    vorn::web::runRequest(
        this, [countryAreaCode, mobileNumber] { return account::requestPhoneCheck(countryAreaCode, mobileNumber); },
        account::phoneExistence, [this, registered, notRegistered, failed, serial](int result) {
            // Starting from failed covers every result but 1 and 0, so -1 and an unexpected 2 both
            // end there. The chosen member is called without a null check, and serial is handed
            // back unchanged.
            PhoneCheckAnswer answer = failed;
            if (result == 1) {
                account::debug() << "User_Login: Phone exists.";
                answer = registered;
            } else if (result == 0) {
                account::debug() << "User_Login: Phone does not exist.";
                answer = notRegistered;
            } else {
                account::debug() << "User_Login: Check Phone finished with error result:" << result;
            }
            (this->*answer)(serial);
        });
}
