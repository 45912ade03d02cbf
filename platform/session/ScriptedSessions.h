#pragma once
// Sessions for tests and scripted runs: each step answers as set, and every
// call is recorded; a program that is created really runs, as the current user.

#include "session/UserSessions.h"

#include <QMutex>

namespace vorn::session {

struct SessionScript {
    std::optional<std::uint32_t> ownSession = 0;
    std::uint32_t activeSession = 1;
    bool tokenFails = false;
    bool duplicateFails = false;
    bool createFails = false;
    bool exitCodeFails = false;
};

class ScriptedSessions : public UserSessions {
public:
    explicit ScriptedSessions(SessionScript script = {});

    std::optional<std::uint32_t> ownSessionId() override;
    std::uint32_t activeConsoleSession() override;
    std::optional<UserToken> queryUserToken(std::uint32_t session) override;
    std::optional<UserToken> duplicateToken(const UserToken& token) override;
    UserProcessResult runAsUser(const UserToken& token, const QString& program, const QStringList& arguments) override;

    // "own", "active", "token N", "duplicate", "run PROGRAM ARGS", in order.
    QStringList calls() const;

private:
    void record(const QString& call);

    const SessionScript m_script;
    mutable QMutex m_mutex;
    QStringList m_calls;
};

} // namespace vorn::session
