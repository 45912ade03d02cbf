#include "session/UserSessions.h"
#include "session/LogindSessions.h"

#include "programs/ProcessLauncher.h"
#include "replaceable/Replaceable.h"
#include "settings/InstallationSettings.h"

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
    // The installation setting "session_root" (VORN_SESSION_ROOT) lets a
    // staged run see sessions of its own instead of the machine's.
    static LogindSessions own(vorn::settings::value(QStringLiteral("session_root")));
    return installed.orElse(own);
}

void setUserSessions(UserSessions* sessions)
{
    installed.replace(sessions);
}

} // namespace vorn::session
