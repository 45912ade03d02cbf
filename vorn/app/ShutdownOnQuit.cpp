#include "ShutdownOnQuit.h"

#include "core/VornPipeClient.h"
#include "core/VornTiming.h"
#include "sendqueue/SendQueueThread.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QLocalSocket>

#include <algorithm>

namespace timing = vorn::core::timing;

namespace {

// The queue hands each message to this thread for the write, so its waits
// keep processing events: a message the queue holds when the quit begins is
// written and the queue goes on to take the request "last".
void waitProcessingEvents(int specifiedMs, SendQueueThread* queue, bool untilFinished)
{
    const QDeadlineTimer deadline(vorn::timing::scaled(specifiedMs));
    while (!deadline.hasExpired() && !(untilFinished && queue->isFinished())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const auto step = std::min<qint64>(10, deadline.remainingTime());
        // A thread that has ended returns at once; the pause still runs out.
        if (queue->wait(QDeadlineTimer(step)))
            QThread::msleep(static_cast<unsigned long>(step));
    }
}

void waitForSocketWrite(VornPipeClient* client)
{
    auto* socket = client->findChild<QLocalSocket*>();
    if (socket && socket->state() == QLocalSocket::ConnectedState && socket->bytesToWrite() > 0)
        socket->waitForBytesWritten(vorn::timing::scaled(timing::quitSocketWriteWaitMs));
}

} // namespace

void shutdownOnQuit()
{
    qDebug() << "Exit App!+++================================";
    VornPipeClient* client = VornPipeClient::instance();
    if (!client->getPowerModeTypeFlag())
        client->setEcPowerMode(QStringLiteral("last"));
    SendQueueThread* queue = SendQueueThread::instance();
    waitProcessingEvents(timing::quitQueuePauseMs, queue, false);
    queue->stopSending();
    queue->setRunning(false);
    queue->quit();
    // The request "last" must not be lost with the process: the message the
    // queue has taken is still written, within a bound.
    waitProcessingEvents(timing::quitQueueFinishWaitMs, queue, true);
    waitForSocketWrite(client);
    qDebug() << "Exit App!++++++=============================";
    qDebug() << "Exit App!+++++++++==========================";
}
