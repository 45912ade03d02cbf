// What every account request's result handler does.

#include "web/VornWebClient.h"

#include "web/AccountLog.h"

// Picks the answer listed for the result, or the fallback when none matches, then logs its line
// and emits its signal if it has one; the last of duplicate entries wins.
void VornWebClient::answerAccountRequest(int result, const AccountAnswers& byResult, const AccountAnswer& otherwise)
{
    const AccountAnswer* answer = &otherwise;
    for (const auto& [listed, listedAnswer] : byResult)
        if (listed == result)
            answer = &listedAnswer;
    if (answer->followedByResult)
        vorn::web::account::debug() << answer->line << result;
    else
        vorn::web::account::debug() << answer->line;
    if (answer->signal)
        (this->*answer->signal)();
}
