/*
 * Plays back a fixed script of session answers and keeps a list of the calls made. Each step
 * records itself before it looks at its failure flag, so failed steps are listed too. The script
 * is constant after construction; only the list changes, and the mutex guards it, so calls() can
 * copy it while another thread records.
 */
#include "session/ScriptedSessions.h"

namespace vorn::session {

ScriptedSessions::ScriptedSessions(SessionScript script)
    : m_script(script)
{
}

void ScriptedSessions::record(const QString& call)
{
    const QMutexLocker lock(&m_mutex);
    m_calls.append(call);
}

QStringList ScriptedSessions::calls() const
{
    const QMutexLocker lock(&m_mutex);
    return m_calls;
}

std::optional<std::uint32_t> ScriptedSessions::ownSessionId()
{
    record(QStringLiteral("own"));
    return m_script.ownSession;
}

std::uint32_t ScriptedSessions::activeConsoleSession()
{
    record(QStringLiteral("active"));
    return m_script.activeSession;
}

std::optional<UserToken> ScriptedSessions::queryUserToken(std::uint32_t session)
{
    record(QStringLiteral("token ") + QString::number(session));
    if (m_script.tokenFails)
        return std::nullopt;
    return UserToken{QStringLiteral("user"), 1000};
}

std::optional<UserToken> ScriptedSessions::duplicateToken(const UserToken& token)
{
    record(QStringLiteral("duplicate"));
    if (m_script.duplicateFails)
        return std::nullopt;
    return token;
}

UserProcessResult ScriptedSessions::runAsUser(const UserToken&, const QString& program, const QStringList& arguments)
{
    // Without arguments the entry still ends in a space: "run PROGRAM ".
    record(QStringLiteral("run %1 %2").arg(program, arguments.join(QLatin1Char(' '))));
    // No program is started; the default result says not created, with exit code -1.
    if (m_script.createFails)
        return {};
    UserProcessResult result = runAndWait(program, arguments);
    // The program has really run by now, and only the flag changes: exitCode keeps its value.
    if (m_script.exitCodeFails)
        result.exitCodeRead = false;
    return result;
}

} // namespace vorn::session
