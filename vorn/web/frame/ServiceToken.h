#pragma once
// The token exchange (postToken::requestToken, as its log lines name it): a
// fresh service token at every call, by signing in to
// "/login" with the installation's service account. Blocks the calling thread
// for at most the transfer time-out; empty when none was obtained. Neither
// the token nor the account's password is ever logged.

#include <QString>

namespace vorn::web {

QString requestServiceToken();

} // namespace vorn::web
