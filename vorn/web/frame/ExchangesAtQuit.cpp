#include "web/frame/ExchangesAtQuit.h"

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
    // Set under the lock with the aborts, so that no exchange registers
    // between the two unaborted.
    bool quitting = false;
};

Registry& registry()
{
    static Registry exchanges;
    return exchanges;
}

void logQuitLine(const char* quitLine)
{
    if (quitLine)
        qDebug() << quitLine;
}

// The reply lives in its exchange's thread: the abort is handed over there
// (under the registry's lock, so the reply is still there) and is dropped if
// the reply is gone by then.
void abortLater(QNetworkReply* reply, const char* quitLine)
{
    logQuitLine(quitLine);
    QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

void abortAll()
{
    Registry& exchanges = registry();
    const QMutexLocker lock(&exchanges.mutex);
    exchanges.quitting = true;
    for (auto it = exchanges.running.cbegin(); it != exchanges.running.cend(); ++it)
        abortLater(it.key(), it.value());
}

// Watched from the application's start, ahead of every handler at quit: those
// still process events, in which result handlers start further requests.
void watchQuit()
{
    QCoreApplication* application = QCoreApplication::instance();
    QObject::connect(application, &QCoreApplication::aboutToQuit, application, &abortAll, Qt::DirectConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchQuit)

bool quitRefuses(const char* quitLine)
{
    Registry& exchanges = registry();
    const QMutexLocker lock(&exchanges.mutex);
    if (exchanges.quitting)
        logQuitLine(quitLine);
    return exchanges.quitting;
}

ExchangeAtQuit::ExchangeAtQuit(QNetworkReply* reply, const char* quitLine) : m_reply(reply)
{
    Registry& exchanges = registry();
    const QMutexLocker lock(&exchanges.mutex);
    exchanges.running.insert(reply, quitLine);
    // The quit began while the request went out.
    if (exchanges.quitting)
        abortLater(reply, quitLine);
}

ExchangeAtQuit::~ExchangeAtQuit()
{
    Registry& exchanges = registry();
    const QMutexLocker lock(&exchanges.mutex);
    exchanges.running.remove(m_reply);
}

} // namespace vorn::web
