#include "web/frame/DownloadsAtQuit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QNetworkReply>

namespace vorn::web {

namespace {

struct Registry {
    QMutex mutex;
    QHash<QNetworkReply*, const char*> running;
    bool quitting = false;
    bool watching = false;
};

Registry& registry()
{
    static Registry downloads;
    return downloads;
}

// The reply lives in its download's thread: the abort is handed over there
// (under the registry's lock, so the reply is still there) and is dropped if
// the reply is gone by then.
void abortLater(QNetworkReply* reply, const char* quitLine)
{
    if (quitLine)
        qDebug() << quitLine;
    QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

void abortAll()
{
    Registry& downloads = registry();
    const QMutexLocker lock(&downloads.mutex);
    downloads.quitting = true;
    for (auto it = downloads.running.cbegin(); it != downloads.running.cend(); ++it)
        abortLater(it.key(), it.value());
}

} // namespace

DownloadAtQuit::DownloadAtQuit(QNetworkReply* reply, const char* quitLine) : m_reply(reply)
{
    Registry& downloads = registry();
    const QMutexLocker lock(&downloads.mutex);
    if (!downloads.watching) {
        QCoreApplication* application = QCoreApplication::instance();
        QObject::connect(application, &QCoreApplication::aboutToQuit, application, &abortAll, Qt::DirectConnection);
        downloads.watching = true;
    }
    downloads.running.insert(reply, quitLine);
    if (downloads.quitting)
        abortLater(reply, quitLine);
}

DownloadAtQuit::~DownloadAtQuit()
{
    Registry& downloads = registry();
    const QMutexLocker lock(&downloads.mutex);
    downloads.running.remove(m_reply);
}

} // namespace vorn::web
