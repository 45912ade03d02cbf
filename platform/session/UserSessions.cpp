#include "session/UserSessions.h"
#include "session/LogindSessions.h"

#include "programs/ProcessLauncher.h"
#include "replaceable/Replaceable.h"

namespace vorn::session {

namespace {

vorn::Replaceable<UserSessions> installed;

} // namespace

UserProcessResult runAndWait(const QString& program, const QStringList& arguments)
{
    const vorn::programs::LaunchResult launched = vorn::programs::launcher().run({program, arguments, {}, {}}, -1);
    UserProcessResult result;
    result.created = launched.started;
    result.exitCodeRead = launched.started && launched.finished && !launched.crashed;
    result.exitCode = launched.exitCode;
    return result;
}

UserSessions& userSessions()
{
    static LogindSessions own;
    return installed.orElse(own);
}

void setUserSessions(UserSessions* sessions)
{
    installed.replace(sessions);
}

} // namespace vorn::session
