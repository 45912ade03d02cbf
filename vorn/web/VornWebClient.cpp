#include "web/VornWebClient.h"

#include "web/ConnectStatus.h"
#include "web/ServiceToken.h"
#include "web/WebServiceAddress.h"
#include "web/WebTiming.h"
#include "web/delayMsec.h"

#include "singleton/SingletonAccessor.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QThread>

VornWebClient* VornWebClient::instance()
{
    return vorn::createdOnce<VornWebClient>([] { return new VornWebClient; });
}

VornWebClient::VornWebClient(QObject* parent)
    : QObject(parent)
    , recommandInfoThread(new QThread)
    , productInfoThread(new QThread)
    , contactInfoThread(new QThread)
    , faqThread(new QThread)
    , playThread(new QThread)
{
    qDebug() << "vornWebClient object is create!";
    qDebug() << "Main ThreadID=======: " << QThread::currentThreadId() << QThread::currentThread();

    for (QThread* thread : {recommandInfoThread, productInfoThread, contactInfoThread, faqThread, playThread})
        thread->start(QThread::InheritPriority);

    // The first run is a day after the start; the data at start comes from the network check.
    updateInfoTimer.setInterval(vorn::timing::scaled(vorn::web::timing::dailyIntervalMs));
    connect(&updateInfoTimer, &QTimer::timeout, this, &VornWebClient::dailyRefresh);
    updateInfoTimer.start();
}

VornWebClient::~VornWebClient()
{
    qDebug() << "vornWebClient object is kill!";
    updateInfoTimer.stop();
    for (QThread* thread : {recommandInfoThread, productInfoThread, contactInfoThread, faqThread, playThread}) {
        thread->quit();
        thread->wait();
        delete thread;
    }
}

QUrl VornWebClient::serviceUrl(const QString& path)
{
    return vorn::web::serviceUrl(path);
}

QString VornWebClient::requestToken()
{
    return vorn::web::requestServiceToken();
}

void VornWebClient::dailyRefresh()
{
    qDebug() << "updateInfoTimer triggered!";
    if (connectStatus != 1) {
        qDebug() << "Timed update product info failed! Connect status: " << connectStatus;
        return;
    }
    emit destoryRecommand();
    delayMsec(vorn::web::timing::refreshRepostWaitMs);
    emit startPost();
}
