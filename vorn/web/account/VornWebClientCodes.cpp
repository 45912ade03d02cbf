// Verification codes: the server sends them to the user; the client only asks
// for them, and reports the outcome in its log alone.

#include "web/account/AccountReplies.h"
#include "web/account/AccountRequestRun.h"
#include "web/account/AccountRequests.h"

namespace account = vorn::web::account;

void VornWebClient::sendVerifyCodeEmailRequestThread(const QString& email, int verifyCodeType)
{
    runAccountRequest([email, verifyCodeType] { return account::requestEmailCode(email, verifyCodeType); },
                      account::replyCheck, {{0, {"User_Login: Send email verify code successed."}}},
                      {"User_Login: Send email verify code finished with error result:", nullptr, true});
}

void VornWebClient::sendVerifyCodePhoneRequestThread(const QString& email, const QString& countryAreaCode,
                                                     const QString& mobileNumber, int verifyCodeType)
{
    runAccountRequest(
        [email, countryAreaCode, mobileNumber, verifyCodeType] {
            return account::requestPhoneCode(email, countryAreaCode, mobileNumber, verifyCodeType);
        },
        account::replyCheck, {{0, {"User_Login: Send phone verify code successed."}}},
        {"User_Login: Send phone verify code finished with error result:", nullptr, true});
}
