// The 5-day timer of the pipe server: started by smart charging found or set
// off, not restarted while it runs, stopped by on, and at its end smart
// charging on again and pushed.
#include "PipeServerFixture.h"

#include "support/EventWaits.h"

using namespace vorn::service::test;

namespace {

class SmartChargingTimer : public PipeServerFixture {
protected:
    void SetUp() override
    {
        PipeServerFixture::SetUp();
        ASSERT_TRUE(client.connectToService());
    }
    int logged(const char* line) const { return int(log.lines().count(QString::fromUtf8(line))); }

    PipeTestClient client;
};

} // namespace

TEST_F(SmartChargingTimer, OffStartsItOnceAndOnStopsIt)
{
    exchange(client, request("setSmartChargingStatus", "OFF"));
    // Found off at the control centre's start: the timer runs already.
    EXPECT_EQ(exchange(client, request("getSmartChargingStatus")), R"({"cmd":"getSmartChargingStatus","data":"OFF"})");
    exchange(client, request("setSmartChargingStatus", "OFF"));
    ASSERT_TRUE(vorn::test::waitUntil([&] { return logged("smart changing timer is active already.") == 2; }));
    EXPECT_EQ(logged("begin smart changing timer."), 1);

    exchange(client, request("setSmartChargingStatus", "ON"));
    ASSERT_TRUE(vorn::test::waitUntil([&] { return logged("stop smart changing timer.") == 1; }));
    EXPECT_EQ(logged("smart changing timer is active, now stop it."), 1);
    exchange(client, request("setSmartChargingStatus", "ON"));
    ASSERT_TRUE(vorn::test::waitUntil([&] { return logged("smart changing timer is not active.") == 1; }));
}

TEST_F(SmartChargingTimer, AtItsEndSmartChargingIsOnAgainAndPushed)
{
    // Five days become a few milliseconds; every other wait stays in its order.
    const double scale = vorn::timing::scale();
    vorn::timing::setScale(1e-8);
    client.write(request("setSmartChargingStatus", "OFF"));
    const QList<QByteArray> messages = client.waitForMessages(2);
    EXPECT_TRUE(messages.contains(R"({"cmd":"setSmartChargingStatus","data":"OFF","result":"successed"})"));
    EXPECT_TRUE(messages.contains(R"({"cmd":"getSmartChargingStatus","data":"ON"})"));
    vorn::timing::setScale(scale);
    EXPECT_TRUE(log.inOrder({"begin smart changing timer.", "After 5 days, reset smart changing to ON."}));
    EXPECT_EQ(ask("eeprom 0x33"), "80");
}
