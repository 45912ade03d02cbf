// Sessions read from a fixture root: the process's own session, the active
// one on seat0 and its user.
#include "session/LogindSessions.h"

#include "support/TempInstallation.h"

#include <gtest/gtest.h>

using namespace vorn::session;

namespace {

// The root is empty at the start, and each test writes the session files it needs. sessions is
// built before any of them exist, so its answers must come from the files as they stand at the
// time of the call. root has to stay declared ahead of sessions, whose initializer takes its path.
class LogindFixture : public ::testing::Test {
protected:
    void write(const QString& relative, const QByteArray& content) { root.writeFile(relative, content); }

    vorn::test::TempInstallation root;
    LogindSessions sessions{root.path()};
};

TEST_F(LogindFixture, OwnSession)
{
    // Without the sessionid file there is no value at all, which is not the same answer as 0.
    EXPECT_FALSE(sessions.ownSessionId().has_value());
    // The largest 32-bit number means that no session was set and gives 0, a trailing newline is
    // ignored, and text that is no number gives no value.
    const struct {
        const char* content;
        std::optional<std::uint32_t> id;
    } cases[] = {{"4294967295", 0u}, {"3\n", 3u}, {"junk", std::nullopt}};
    for (const auto& c : cases) {
        write("proc/self/sessionid", c.content);
        EXPECT_EQ(sessions.ownSessionId(), c.id) << c.content;
    }
}

TEST_F(LogindFixture, ActiveConsoleSessionAndItsUser)
{
    EXPECT_EQ(sessions.activeConsoleSession(), kNoActiveSession);
    write("run/systemd/sessions/4", "UID=1001\nUSER=other\nACTIVE=0\nSEAT=seat0\n");
    write("run/systemd/sessions/7", "UID=1000\nUSER=alice\nACTIVE=1\nSEAT=seat0\n");
    // c1 is active on seat0 just as 7 is, and the answer still has to be 7. Session 4 is on the
    // seat but not active.
    write("run/systemd/sessions/c1", "UID=0\nUSER=root\nACTIVE=1\nSEAT=seat0\n");
    EXPECT_EQ(sessions.activeConsoleSession(), 7u);
    const auto token = sessions.queryUserToken(7);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->user, "alice");
    EXPECT_EQ(token->uid, 1000u);
    EXPECT_FALSE(sessions.queryUserToken(9));
}

TEST_F(LogindFixture, ActiveSessionIsFoundWhateverItsName)
{
    // Session 4 has a numeric name and is active, but on seat1, so c2 must be found although its
    // name is not a number. It gets a number that differs from 4 and from kNoActiveSession.
    write("run/systemd/sessions/4", "UID=1001\nUSER=other\nACTIVE=1\nSEAT=seat1\n");
    write("run/systemd/sessions/c2", "UID=1000\nUSER=alice\nACTIVE=1\nSEAT=seat0\n");
    const std::uint32_t active = sessions.activeConsoleSession();
    ASSERT_NE(active, kNoActiveSession);
    EXPECT_NE(active, 4u);
    // The same number each time, and the session's user behind it.
    EXPECT_EQ(sessions.activeConsoleSession(), active);
    const auto token = sessions.queryUserToken(active);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->user, "alice");
    // A neighbouring number has no session behind it and must not lead to c2's user.
    EXPECT_FALSE(sessions.queryUserToken(active + 1));
}

} // namespace
