// The network check's decisions with a forced network state and scaled
// waits: what the root window and the product data are told, in order.

#include "web/frame/ConnectStatus.h"
#include "web/frame/postToken.h"

#include "network/ForcedNetworkState.h"
#include "support/EventWaits.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Answers = QList<std::optional<bool>>;

// The tests script the answers of a forced network state, let postToken check it, by direct calls
// or by its timer, and compare the outcome. The signals and the startPost peer write into one
// shared list, so their order among each other is tested as well. The answers have to be scripted
// before the check that asks for them. The event list and the global connectStatus outlive a check
// object, so a test that loops over cases clears what it compares.
struct CheckCase {
    const char* name;
    bool firstStart;          // AppAutoRun::getPrivacyLoad
    bool privacyPageLeft;     // setPrivacyLoaded before the checks
    Answers answers;          // the network state's answers, the last repeating
    int checks;
    QStringList events;
    int connectStatus;
};

class NetworkCheckTest : public ::testing::Test {
protected:
    void SetUp() override { vorn::network::setNetworkState(&state); }
    // The network code holds a plain pointer to a member of this fixture, so it is withdrawn
    // before the fixture is destroyed.
    void TearDown() override { vorn::network::setNetworkState(nullptr); }

    // A check object whose peers and signals write into events.
    std::unique_ptr<postToken> makeCheck(bool firstStart)
    {
        // firstStart is captured by value because the peer is called after makeCheck has returned.
        // The other peer writes through this, so a check must not outlive its fixture.
        auto check = std::make_unique<postToken>(
            postToken::Peers{[firstStart] { return firstStart; }, [this] { events << "startPost"; }});
        const std::pair<void (postToken::*)(), const char*> signalNames[]{
            {&postToken::netConnected, "netConnected"},
            {&postToken::netNotConnected, "netNotConnected"},
            {&postToken::loadPrivayWindow, "loadPrivayWindow"},
            {&postToken::loadMainWindow, "loadMainWindow"},
        };
        // The init capture copies the name into the lambda, since C++17 does not let a structured
        // binding be captured directly.
        for (const auto& [signal, name] : signalNames)
            QObject::connect(check.get(), signal, check.get(), [this, name = name] { events << name; });
        return check;
    }

    vorn::network::ForcedNetworkState state;
    QStringList events;
};

TEST_F(NetworkCheckTest, DecisionTable)
{
    const Answers down(1 + 5, false);
    // In "a retry finds it", the first check uses up false, false, true: netNotConnected comes at
    // the first failure and netConnected when the second retry succeeds, without startPost. The
    // second check meets the repeated true, reports netConnected again and now calls startPost. A
    // state that gives no answer is not the same as false: it raises no event at all.
    const QList<CheckCase> cases{
        {"up, privacy accepted before", false, false, {true}, 1, {"netConnected", "startPost"}, 1},
        {"up, privacy page not yet left", true, false, {true}, 1, {"netConnected"}, 1},
        {"up, privacy page left", true, true, {true}, 1, {"netConnected", "startPost"}, 1},
        {"up twice reports once", false, false, {true}, 2, {"netConnected", "startPost"}, 1},
        {"down, five retries", false, false, {false}, 1, {"netNotConnected"}, 0},
        {"a retry finds it, the next check again", false, false, {false, false, true}, 2,
         {"netNotConnected", "netConnected", "netConnected", "startPost"}, 1},
        {"state cannot be asked", false, false, {std::nullopt}, 2, {}, 0},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // The last case expects 0 although the case before it ends with 1, so the global has to be
        // reset each time.
        connectStatus = 0;
        state.script(c.answers);
        // A check remembers what it has reported ("up twice reports once"), so each case needs a
        // new one.
        const auto check = makeCheck(c.firstStart);
        if (c.privacyPageLeft)
            check->setPrivacyLoaded();
        for (int i = 0; i < c.checks; ++i)
            check->checkNetWork();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(connectStatus, c.connectStatus);
    }
}

TEST_F(NetworkCheckTest, ComingBackLeavesTheNoNetworkPage)
{
    for (const bool firstStart : {false, true}) {
        SCOPED_TRACE(firstStart ? "privacy page first" : "privacy accepted before");
        events.clear();
        // Six false answers last for exactly one failed check, the first question and its five
        // retries, so the true is met by the second check.
        state.script(Answers(1 + 5, false) << true);
        const auto check = makeCheck(firstStart);
        check->checkNetWork();
        // The root window shows its no-network page after the first check.
        check->setNoNetWorkPageLoaded();
        check->checkNetWork();
        // The page is left once only.
        state.script({false});
        check->checkNetWork();
        state.script({true});
        check->checkNetWork();
        const QStringList back = firstStart ? QStringList{"netConnected", "loadPrivayWindow"}
                                            : QStringList{"netConnected", "loadMainWindow", "startPost"};
        const QStringList again = firstStart ? QStringList{} : QStringList{"startPost"};
        // With the privacy page accepted before, the whole list is netNotConnected, netConnected,
        // loadMainWindow, startPost, netNotConnected, netConnected, startPost. On a first start
        // both startPost entries are absent, because setPrivacyLoaded is never called here.
        const QStringList expected =
            QStringList{"netNotConnected"} + back + QStringList{"netNotConnected", "netConnected"} + again;
        EXPECT_EQ(events, expected);
    }
}

TEST_F(NetworkCheckTest, RetriesAreLoggedWithTheirCount)
{
    state.script({false});
    vorn::test::LogCapture log;
    makeCheck(false)->checkNetWork();
    QStringList retries;
    for (int i = 0; i < 5; ++i)
        retries << QStringLiteral("< postToken::checkNetWork > Net connection failed. Retrying in 5 seconds... "
                                  "Retry times:  %1")
                       .arg(i);
    EXPECT_EQ(log.lines(), retries);
    // One first question and five retries make six.
    EXPECT_EQ(state.questions(), 6);
}

TEST_F(NetworkCheckTest, UnavailableStateIsLoggedOnly)
{
    state.script({std::nullopt});
    vorn::test::LogCapture log;
    makeCheck(false)->checkNetWork();
    // Comparing the whole log also shows that no retry was logged.
    EXPECT_EQ(log.lines(), QStringList{"< postToken::checkNetWork > Wininet.dll load failed!"});
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(NetworkCheckTest, TimerChecksAgainAndAgain)
{
    state.script({true});
    const auto check = makeCheck(false);
    check->startNetworkCheckTimer();
    // No check is called by hand here, so the questions come from the timer alone.
    EXPECT_TRUE(vorn::test::waitUntil([this] { return state.questions() >= 3; }));
    // The later checks find the network still up and add nothing to the first report.
    EXPECT_EQ(events, (QStringList{"netConnected", "startPost"}));
}

} // namespace
