#pragma once
// Sessions from the kernel and logind: the process's audit session (unset,
// as for a process the service manager started, counts as session 0), the
// active session on seat0 from ROOT/run/systemd/sessions, its user. Programs
// run as the current user: the service here does not change its identity.

#include "session/UserSessions.h"

namespace vorn::session {

class LogindSessions final : public UserSessions {
public:
    explicit LogindSessions(QString root = {});

    std::optional<std::uint32_t> ownSessionId() override;
    std::uint32_t activeConsoleSession() override;
    std::optional<UserToken> queryUserToken(std::uint32_t session) override;
    std::optional<UserToken> duplicateToken(const UserToken& token) override;
    UserProcessResult runAsUser(const UserToken& token, const QString& program, const QStringList& arguments) override;

private:
    const QString m_root;
};

} // namespace vorn::session
