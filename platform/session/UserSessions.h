#pragma once
// Terminal sessions as a service sees them: its own session (0 for a
// service), the active console session, the signed-in user's token for it,
// and a program started as that user, waited for to its exit code. Every
// step can fail; none throws.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vorn::session {

inline constexpr std::uint32_t kNoActiveSession = 0xFFFFFFFF;

struct UserToken {
    QString user;
    unsigned uid = 0;
};

struct UserProcessResult {
    bool created = false;
    bool exitCodeRead = false;
    int exitCode = -1;
};

class UserSessions {
public:
    virtual ~UserSessions() = default;
    // std::nullopt when the query fails.
    virtual std::optional<std::uint32_t> ownSessionId() = 0;
    // kNoActiveSession when nobody sits at the console.
    virtual std::uint32_t activeConsoleSession() = 0;
    virtual std::optional<UserToken> queryUserToken(std::uint32_t session) = 0;
    // The primary token a process is created with.
    virtual std::optional<UserToken> duplicateToken(const UserToken& token) = 0;
    // Starts the program with its arguments as the token's user and waits
    // for it without a time limit.
    virtual UserProcessResult runAsUser(const UserToken& token, const QString& program, const QStringList& arguments) = 0;
};

// The program's own copy of the process start shared by the back ends:
// through the process launcher, waited for without a limit.
UserProcessResult runAndWait(const QString& program, const QStringList& arguments);

// logind's sessions unless a test installs another (nullptr restores it; not owned).
UserSessions& userSessions();
void setUserSessions(UserSessions* sessions);

} // namespace vorn::session
