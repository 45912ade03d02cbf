// The client while the program quits. Its own program: once a program has
// begun to quit, every wait of it stays left out.
#include "PipeClientFixture.h"

#include "core/base/VornTiming.h"

#include <QCoreApplication>
#include <QTimer>

using namespace vorn::test;
namespace timing = vorn::core::timing;

class PipeClientQuit : public PipeClientFixture {
protected:
    PipeClientQuit()
        : PipeClientFixture(0.02)
    {
    }
};

TEST_F(PipeClientQuit, AnAnswerReadWhileTheProgramQuitsStartsNoWaitAndNoRetry)
{
    startConnectedClient();
    // The quit handler processes events while the queue writes its last
    // request: an answer read then must neither hold the quit up for its
    // wait nor send its retry on the way out, after that last request.
    const QMetaObject::Connection quitting = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] {
        serviceSends(R"({"cmd":"powerModeControl","data":"first","result":"failed"})");
        processEventsFor(timing::quitQueuePauseMs + timing::quitQueueFinishWaitMs);
    });
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    QObject::disconnect(quitting);

    // A retry, had there been one, would be on the line by now.
    processEventsFor(timing::pipeFirstPowerModeRetryWaitMs + 2 * timing::pipeSendIntervalMs);
    EXPECT_EQ(server.requests("powerModeControl", "first").size(), 1);
}
