#include "ShutdownOnQuit.h"

#include "core/pipeclient/VornPipeClient.h"
#include "core/base/VornTiming.h"
#include "sendqueue/SendQueueThread.h"
#include "web/VornWebClient.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QList>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>
#include <functional>

namespace timing = vorn::core::timing;

namespace {

// The queue hands each message to this thread for the write, so its waits
// keep processing events: a message the queue holds when the quit begins is
// written and the queue goes on to the next.
void waitProcessingEvents(const QDeadlineTimer& deadline, SendQueueThread* queue,
                          const std::function<bool()>& done)
{
    while (!deadline.hasExpired() && !done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const auto step = std::min<qint64>(10, deadline.remainingTime());
        // A thread that has ended returns at once; the pause still runs out.
        if (queue->wait(QDeadlineTimer(step)))
            QThread::msleep(static_cast<unsigned long>(step));
    }
}

QDeadlineTimer deadlineIn(int specifiedMs)
{
    return QDeadlineTimer(vorn::timing::scaled(specifiedMs));
}

// The product-information workers' threads, in the order they are quit.
QList<QThread*> webThreads()
{
    VornWebClient* web = VornWebClient::instance();
    return {web->getProductInfoThread(), web->getRecommandInfoThread(), web->getContactInfoThread(),
            web->getFAQThread(), web->getPlayThread()};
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
    waitProcessingEvents(deadlineIn(timing::quitQueuePauseMs), queue, [] { return false; });
    // The request "last" must not be lost with the process: requests still
    // queued ahead of it go first, then the one the queue has taken is
    // written, all within one bound.
    const QDeadlineTimer bound = deadlineIn(timing::quitQueueFinishWaitMs);
    waitProcessingEvents(bound, queue, [queue] { return !queue->hasMessagesToSend(); });
    queue->stopSending();
    queue->setRunning(false);
    queue->quit();
    qDebug() << "Exit App!++++++=============================";
    // A worker ends the exchange in hand first; the threads end beside the
    // queue, within the same bound.
    const QList<QThread*> threads = webThreads();
    for (QThread* thread : threads)
        thread->quit();
    waitProcessingEvents(bound, queue, [queue, &threads] {
        return queue->isFinished()
            && std::all_of(threads.begin(), threads.end(), [](QThread* thread) { return thread->isFinished(); });
    });
    waitForSocketWrite(client);
    // One still running would crash the process at its end, when the
    // libraries it uses are torn down under it. It ends soon: every wait and
    // exchange of a thread that was asked to quit returns at once. One
    // deadline for them all, so that several stuck ones do not add up.
    const QDeadlineTimer workersBound = deadlineIn(timing::quitWorkerEndWaitMs);
    for (QThread* thread : threads) {
        if (thread->isFinished())
            continue;
        qWarning() << "Web worker thread" << thread << "did not end within the quit bound";
        if (!thread->wait(workersBound))
            qWarning() << "Web worker thread" << thread << "still runs at the process's end";
    }
    qDebug() << "Exit App!+++++++++==========================";
}
