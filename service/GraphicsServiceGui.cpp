// The service dialog VornServiceGui, started in the signed-in user's session
// (or as a child when the service itself runs in a user session) and waited
// for its answer. Every failure counts as the answer no.
#include "GraphicsAccessoryManager.h"

#include "ServiceTiming.h"

#include "programs/ProcessLauncher.h"
#include "session/UserSessions.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

namespace vornAccessoryManager {

namespace {

// Relative to the application's own folder; runVornServiceGui makes it absolute.
const char* const kServiceGui = "VornServiceGui/VornServiceGui.exe";
// The one flag whose answer is waited for when the service runs in a user session.
const QLatin1String kQuestionFlag("--disengaged-graphics");
// The command line's buffer holds 260 wide characters with the terminator.
constexpr int kMaxCommandLine = 259;
// Windows keeps session 0 for services, and a dialog started there would not be seen by the user.
constexpr std::uint32_t kServiceSession = 0;

// Exit code 1 is the only yes. Every other code, such as that of a dialog that broke down, becomes
// 0.
int answerOf(int exitCode)
{
    if (exitCode == 1) {
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: click yes!!!";
        return 1;
    }
    if (exitCode == 0)
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: click no!!!";
    else
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: exit code:" << exitCode;
    return 0;
}

} // namespace

bool GraphicsAccessoryManager::isInServiceSession()
{
    return vorn::session::userSessions().ownSessionId() == kServiceSession;
}

// Finds the console session, takes its user's token, duplicates it and runs the dialog with the
// duplicate. Each step needs the one before, and any failure ends with 0, the same value as a no.
int GraphicsAccessoryManager::runVornServiceGuiInSession(const QString& program, const QString& flag)
{
    vorn::session::UserSessions& sessions = vorn::session::userSessions();
    const std::uint32_t session = sessions.activeConsoleSession();
    if (session == vorn::session::kNoActiveSession) {
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: No active session found";
        return 0;
    }
    const auto token = sessions.queryUserToken(session);
    if (!token) {
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: Failed to query user token";
        return 0;
    }
    const auto primaryToken = sessions.duplicateToken(*token);
    if (!primaryToken) {
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: Failed to duplicate token";
        return 0;
    }
    // A cut command line would start something other than the dialog.
    const QString commandLine = QLatin1Char('"') + QDir::toNativeSeparators(program) + QStringLiteral("\" ") + flag;
    // The text is built only for this check and the log; runAsUser gets program and flag
    // separately. Quotes and space add 3 characters, so with the 21 of --disengaged-graphics a
    // program path of up to 235 still passes.
    if (commandLine.size() > kMaxCommandLine) {
        qDebug().noquote() << "GraphicsActive_log & GraphicsDisengaged_log: command line too long, not started:" << commandLine;
        return 0;
    }
    const vorn::session::UserProcessResult result = sessions.runAsUser(*primaryToken, program, {flag});
    if (!result.created) {
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: Failed to create process";
        return 0;
    }
    if (!result.exitCodeRead) {
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: Failed to get exit code";
        return 0;
    }
    qDebug().nospace() << "GraphicsActive_log & GraphicsDisengaged_log: exitCode for Gui program is " << result.exitCode;
    return answerOf(result.exitCode);
}

// Returns 1 only for a confirmed yes. In the service session every flag waits for the dialog to
// end; in a user session only the question does.
int GraphicsAccessoryManager::runVornServiceGui(const QString& flag)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QLatin1String(kServiceGui));
    if (isInServiceSession())
        return runVornServiceGuiInSession(program, flag);
    qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: Starting VornServiceGui in Debug or Release mode.";
    qDebug().noquote() << "GraphicsActive_log & GraphicsDisengaged_log: cmd：" << flag;
    const vorn::programs::LaunchRequest request{program, {flag}, {}, {}};
    // The other flags merely show a message, so the dialog is left running on its own and 0 says
    // nothing about its outcome.
    if (flag != kQuestionFlag) {
        vorn::programs::launcher().startDetached(request);
        return 0;
    }
    // The time limit keeps an unanswered question from blocking for good. Running into it leaves
    // finished false, which counts as no.
    const vorn::programs::LaunchResult result
        = vorn::programs::launcher().run(request, vorn::timing::scaled(vornDeviceInfos::timing::serviceGuiUserSessionLimitMs));
    // The exit code is trusted only after a normal end, so a crash that happens to leave 1 is not
    // taken as consent.
    return result.started && result.finished && !result.crashed && result.exitCode == 1 ? 1 : 0;
}

} // namespace vornAccessoryManager
