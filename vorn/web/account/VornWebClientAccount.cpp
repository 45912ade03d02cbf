// What the account requests share: the answer by result, and the checks
// that several flows run.

#include "web/account/AccountLog.h"
#include "web/account/AccountReplies.h"
#include "web/account/AccountRequestRun.h"
#include "web/account/AccountRequests.h"

namespace account = vorn::web::account;

void VornWebClient::answerAccountRequest(int result, const AccountAnswers& byResult, const AccountAnswer& otherwise)
{
    // Starting from otherwise covers results that are not listed. With entries for 1 and 0, a
    // result of 0 takes the second entry and -1 keeps otherwise. The loop runs to the end, so the
    // last of two equal entries would win.
    const AccountAnswer* answer = &otherwise;
    for (const auto& [listed, listedAnswer] : byResult)
        if (listed == result)
            answer = &listedAnswer;
    if (answer->followedByResult)
        account::debug() << answer->line << result;
    else
        account::debug() << answer->line;
    // A null signal marks an answer that is logged and nothing more; calling through it would be
    // undefined behaviour. The log line is written before listeners run.
    if (answer->signal)
        (this->*answer->signal)();
}

void VornWebClient::checkEmailExistence(const QString& email, const AccountAnswer& registered,
                                        const AccountAnswer& notRegistered, const AccountAnswer& failed)
{
    // The lambda copies the address because it runs on a pool thread, when the caller's reference
    // may be gone. Results other than 1 and 0 go to failed.
    runAccountRequest([email] { return account::requestEmailCheck(email); }, account::emailExistence,
                      {{1, registered}, {0, notRegistered}}, failed);
}

void VornWebClient::checkPhoneExistence(const QString& countryAreaCode, const QString& mobileNumber,
                                        const AccountAnswer& registered, const AccountAnswer& notRegistered,
                                        const AccountAnswer& failed)
{
    runAccountRequest(
        [countryAreaCode, mobileNumber] { return account::requestPhoneCheck(countryAreaCode, mobileNumber); },
        account::phoneExistence, {{1, registered}, {0, notRegistered}}, failed);
}

// Here 0 means the code passed, whereas in the existence checks it means not registered; the two
// kinds of result must not be mixed.
void VornWebClient::checkEmailCode(const QString& email, const QString& verificationCode,
                                   const AccountAnswer& passed, const AccountAnswer& otherwise)
{
    runAccountRequest([email, verificationCode] { return account::requestEmailCodeCheck(email, verificationCode); },
                      account::emailCodeCheck, {{0, passed}}, otherwise);
}

void VornWebClient::checkPhoneCode(const QString& email, const QString& countryAreaCode,
                                   const QString& mobileNumber, const QString& verificationCode,
                                   const AccountAnswer& passed, const AccountAnswer& otherwise)
{
    // An empty e-mail may be passed in; requestPhoneCodeCheck then sends the phone members and the
    // code without it.
    runAccountRequest(
        [email, countryAreaCode, mobileNumber, verificationCode] {
            return account::requestPhoneCodeCheck(email, countryAreaCode, mobileNumber, verificationCode);
        },
        account::phoneCodeCheck, {{0, passed}}, otherwise);
}
