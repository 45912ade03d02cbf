// The waits and timers of the client: the retried start-up power mode, the
// setting reset timer and the pace of the send queue.
#include "PipeClientFixture.h"

#include "core/pipeclient/VornPipeClient.h"
#include "core/base/VornTiming.h"
#include "sendqueue/SendQueueThread.h"
#include "timing/Timing.h"

#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QSettings>

#include <functional>

using namespace vorn::test;
namespace timing = vorn::core::timing;

class PipeClientTimers : public PipeClientFixture {
protected:
    PipeClientTimers()
        : PipeClientFixture(0.02)
    {
    }

    // Scaled waits may come a little early on a coarse timer.
    static qint64 atLeast(int specifiedMs) { return qint64(vorn::timing::scaled(specifiedMs) * 0.9); }
};

TEST_F(PipeClientTimers, FailedStartUpPowerModeIsAskedAgainAfterItsWait)
{
    startConnectedClient();
    EXPECT_EQ(client->getFirstPowerMode(), -4);

    const qint64 answeredAt = server.nowMs();
    serviceSends(R"({"cmd":"powerModeControl","data":"first","result":"failed"})");
    ASSERT_TRUE(server.waitForRequests("powerModeControl", 2, "first"));
    EXPECT_GE(server.requests("powerModeControl", "first")[1].atMs - answeredAt,
              atLeast(timing::pipeFirstPowerModeRetryWaitMs));
    EXPECT_TRUE(events.isEmpty()) << events.join(' ').toStdString();
    EXPECT_EQ(client->getFirstPowerMode(), -4);

    EXPECT_EQ(eventsAfter(R"({"cmd":"powerModeControl","data":"first","result":"2"})", 2),
              (QStringList{"getEcPowerModeFirstResultSignal(2)", "setEcPowerModeFirstSuccessedSignal()"}));
    EXPECT_EQ(client->getFirstPowerMode(), 2);
    EXPECT_EQ(QSettings("ecPowerMode_config.ini", QSettings::IniFormat).value("ecPowerMode").toInt(), 2);
}

TEST_F(PipeClientTimers, ResetTimerRestartsOnEachCallAndFiresOnce)
{
    startConnectedClient();
    QElapsedTimer clock;
    clock.start();
    client->settingFlagReset();
    pass(timing::pipeSettingResetMs / 2);
    const qint64 secondCallAt = clock.elapsed();
    if (secondCallAt >= atLeast(timing::pipeSettingResetMs))
        GTEST_SKIP() << "the machine was too slow to call again within the reset time";
    client->settingFlagReset();

    ASSERT_TRUE(waitUntil([&] { return events.contains("settingFlagResetSignal()"); }));
    EXPECT_GE(clock.elapsed() - secondCallAt, atLeast(timing::pipeSettingResetMs));
    pass(timing::pipeSettingResetMs * 3 / 2);
    EXPECT_EQ(events, QStringList{"settingFlagResetSignal()"});
}

TEST_F(PipeClientTimers, DockLedAndSmartChargingAnswersStopTheResetTimerLightingDoesNot)
{
    startConnectedClient();
    struct Case {
        QByteArray answer;
        QStringList events;
    };
    const Case cases[] = {
        {R"({"cmd":"setDockLedStatus","data":"on","result":"failed"})", {"setDockLedResultSignal(failed)"}},
        {R"({"cmd":"setSmartChargingStatus","data":"ON","result":"successed"})", {"setSmartChargingResultSignal(ON)"}},
        {R"({"cmd":"setGraphicsRGB","data":"red","result":"successed"})",
         {"setGraphicsRGBResultSignal(successed)", "graphicsRGBStatusSignal(red)", "settingFlagResetSignal()"}},
    };
    for (const Case& c : cases) {
        client->settingFlagReset();
        eventsAfter(c.answer, 1);
        pass(timing::pipeSettingResetMs * 3 / 2);
        EXPECT_EQ(events, c.events) << c.answer.toStdString();
    }
}

TEST_F(PipeClientTimers, ZunoLedLevelsSwitchTheQueueToItsShortPaceUntilReverted)
{
    startConnectedClient();
    EXPECT_EQ(queue->sendInterval(), timing::pipeSendIntervalMs);
    client->getZunoLedLight();
    EXPECT_EQ(queue->sendInterval(), timing::pipeSendIntervalMs);
    client->setZunoLedLight("40");
    EXPECT_EQ(queue->sendInterval(), timing::pipeZunoLedSendIntervalMs);
    client->getDockLedStatus();
    EXPECT_EQ(queue->sendInterval(), timing::pipeZunoLedSendIntervalMs);
    client->revertQueueTimer();
    EXPECT_EQ(queue->sendInterval(), timing::pipeSendIntervalMs);
    ASSERT_TRUE(server.waitForRequests("getDockLedStatus", 1));
    EXPECT_EQ(server.requests("setZunoLedLight", "40").size(), 1);
}

TEST_F(PipeClientTimers, QuittingDuringTheEcUpdateWaitRestartsNothing)
{
    startConnectedClient();
    // The flash tool may still be writing the EC: a quit cuts the client's
    // wait short, and no restart may follow it.
    QTimer::singleShot(vorn::timing::scaled(timing::pipeEcUpdateRestartWaitMs / 10), [] { QCoreApplication::exit(0); });
    serviceSends(R"({"cmd":"requestStartEcUpdate","data":"successed"})");
    // The handler runs inside this wait, so it has returned when the wait ends.
    ASSERT_TRUE(waitUntil([&] { return events.contains("updater.ecUpdate()"); }));
    EXPECT_EQ(events, QStringList{"updater.ecUpdate()"});

    // Leave the quit behind, as the end of the program's event loop does.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST_F(PipeClientTimers, AnUnansweredEcHandOverIsRefusedAndItsLateAnswerStartsNoFlash)
{
    startConnectedClient();
    QElapsedTimer clock;
    clock.start();
    client->requestStartEcUpdate();
    ASSERT_TRUE(waitUntil([&] { return events.contains("ecUpdateRefused()"); }));
    EXPECT_GE(clock.elapsed(), atLeast(timing::pipeEcUpdateAnswerWaitMs));
    EXPECT_EQ(events, (QStringList{"power.getNoPowerModeFromLocal()", "ecUpdateRefused()"}));
    EXPECT_EQ(server.requests("requestStartEcUpdate").size(), 1);

    // The page has already offered the update again: the late hand-over is let go.
    events.clear();
    serviceSends(R"({"cmd":"requestStartEcUpdate","data":"successed"})");
    pass(timing::pipeEcUpdateAnswerWaitMs / 4);
    EXPECT_TRUE(events.isEmpty()) << events.join(' ').toStdString();
}

TEST_F(PipeClientTimers, AnAnsweredEcHandOverStopsTheAnswerWait)
{
    startConnectedClient();
    client->requestStartEcUpdate();
    ASSERT_TRUE(server.waitForRequests("requestStartEcUpdate", 1));
    EXPECT_EQ(eventsAfter(R"({"cmd":"requestStartEcUpdate","data":"failed"})", 2),
              (QStringList{"power.getNoPowerModeFromLocal()", "ecUpdateRefused()"}));
    pass(timing::pipeEcUpdateAnswerWaitMs * 3 / 2);
    EXPECT_EQ(events, (QStringList{"power.getNoPowerModeFromLocal()", "ecUpdateRefused()"}));
}

// A handler that waits keeps the client reading: what the service sends
// meanwhile (an accessory change, a battery level) reaches the page while the
// wait still runs, in each of the three waits.
TEST_F(PipeClientTimers, WhatTheServiceSendsDuringAHandlersWaitIsHandledAtOnce)
{
    startConnectedClient();
    LogCapture log;
    struct Case {
        const char* what;
        QByteArray before; // handled ahead of the wait
        QByteArray waiting; // its handler waits
        int waitMs;
        std::function<bool()> waitOver;
    };
    const Case cases[] = {
        {"EC hand-over", {}, R"({"cmd":"requestStartEcUpdate","data":"successed"})", timing::pipeEcUpdateRestartWaitMs,
         [&] { return events.contains("ecWriteIniFailed()"); }},
        {"start-up power mode retry", {}, R"({"cmd":"powerModeControl","data":"first","result":"failed"})",
         timing::pipeFirstPowerModeRetryWaitMs,
         [&] { return log.hasLine("retry to set ec power mode for first when app restart to run."); }},
        {"graphics dock's firmware update left", R"({"cmd":"changeAccessoryType","data":"graphics"})",
         R"({"cmd":"requestLeaveMcuUpdateMode","data":"3.02"})", timing::pipeMcuLeaveRestartWaitMs,
         [&] { return events.contains("system.restart(3)"); }},
    };
    const Case* running = nullptr;
    bool inTime = false;
    // The battery level comes last: by then the accessory change must be
    // through too, and the wait still running.
    const QObject watch;
    QObject::connect(client.get(), &VornPipeClient::vornBatteryNumSignal, &watch, [&] {
        inTime = events.contains("changeAccessoryType(dock)") && events.contains("popUpShow(1)")
            && !running->waitOver();
    });
    for (const Case& c : cases) {
        if (!c.before.isEmpty())
            eventsAfter(c.before, 2);
        events.clear();
        log.clear();
        running = &c;
        inTime = false;
        // Each wait lasts about a second and a half here.
        vorn::timing::setScale(1500.0 / c.waitMs);
        serviceSends(c.waiting);
        serviceSends(R"({"cmd":"changeAccessoryType","data":"dock"})");
        serviceSends(R"({"cmd":"getVornBatteryNum","data":"87"})");
        ASSERT_TRUE(waitUntil(c.waitOver)) << c.what;
        EXPECT_TRUE(inTime) << c.what << ": " << events.join(' ').toStdString();
    }
}
