#pragma once
// Sessions from the kernel and logind: the process's audit session (unset,
// as for a process the service manager started, counts as session 0), the
// active session on seat0 from ROOT/run/systemd/sessions, its user. Programs
// run as the current user: the service here does not change its identity.
// logind names sessions "7" or "c1": a numeric name is its own number, any
// other name gets a number of this object's, above the numeric ones.

#include "session/UserSessions.h"

#include <QMutex>
#include <QStringList>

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
    std::uint32_t numberFor(const QString& name);
    // Empty for a number no session was given.
    QString nameFor(std::uint32_t number);

    const QString m_root;
    QMutex m_mutex; // guards m_names
    QStringList m_names; // names that are not numbers, by number - kFirstNamedSession
};

} // namespace vorn::session
