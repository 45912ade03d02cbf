/*
 * Builds the shared web client, starts its five worker threads and two daily timers, and takes
 * them down again. Construction sets up the workers before their threads start; destruction stops
 * the timers before it ends the threads. The two overrides at the end pass on the service address
 * and token.
 */
#include "web/VornWebClient.h"

#include "web/frame/ServiceToken.h"
#include "web/updates/UpdateCheckPeers.h"
#include "web/frame/WebServiceAddress.h"
#include "web/frame/WebTiming.h"

#include "core/base/StartupValues.h"
#include "core/pipeclient/VornPipeClient.h"
#include "singleton/SingletonAccessor.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QThread>

VornWebClient* VornWebClient::instance()
{
    // The connection is made in the creating function, not in the constructor, so it exists once,
    // for the shared client; one constructed directly would not react to parameter reports.
    return vorn::createdOnce<VornWebClient>([] {
        auto* client = new VornWebClient(vorn::web::applicationUpdatePeers());
        // Every parameter report of the service, whoever asked for it, starts one MCU check.
        connect(VornPipeClient::instance(), &VornPipeClient::mcuUpdateRequestResult, client,
                &VornWebClient::mcuUpdateRequestThread);
        return client;
    });
}

VornWebClient::VornWebClient(vorn::web::UpdateCheckPeers& updatePeers, QObject* parent)
    : ApplicationUpdateClient(parent)
    , updatePeers(updatePeers)
    , recommandInfoThread(new QThread)
    , productInfoThread(new QThread)
    , contactInfoThread(new QThread)
    , faqThread(new QThread)
    , playThread(new QThread)
{
    qDebug() << "vornWebClient object is create!";
    qDebug() << "Main ThreadID=======: " << QThread::currentThreadId() << QThread::currentThread();

    // Needs the five thread objects from the initializer list, since each worker is moved to its
    // own.
    setUpProductInformation();
    for (QThread* thread : {recommandInfoThread, productInfoThread, contactInfoThread, faqThread, playThread})
        thread->start(QThread::InheritPriority);

    // Neither runs at once: the checks and data at start have starters of their own.
    const int daily = vorn::timing::scaled(vorn::web::timing::dailyIntervalMs);
    updateInfoTimer.setInterval(daily);
    connect(&updateInfoTimer, &QTimer::timeout, this, &VornWebClient::dailyRefresh);
    updateInfoTimer.start();
    updateCheckTimer.setInterval(daily);
    connect(&updateCheckTimer, &QTimer::timeout, this, &VornWebClient::dailyCheck);
    updateCheckTimer.start();

    if (userMode)
        sendActivationInformationThread();
}

VornWebClient::~VornWebClient()
{
    qDebug() << "vornWebClient object is kill!";
    updateCheckTimer.stop();
    updateInfoTimer.stop();
    for (QThread* thread : {recommandInfoThread, productInfoThread, contactInfoThread, faqThread, playThread}) {
        // quit() takes effect only when the thread is back in its event loop, so wait() blocks
        // until a slot still running there has returned. The wait must precede the delete, because
        // destroying a running QThread aborts the program.
        thread->quit();
        thread->wait();
        delete thread;
    }
}

QUrl VornWebClient::serviceUrl(const QString& path)
{
    // The qualified name is needed: a plain serviceUrl would call this method again without end.
    return vorn::web::serviceUrl(path);
}

QString VornWebClient::requestToken()
{
    return vorn::web::requestServiceToken();
}
