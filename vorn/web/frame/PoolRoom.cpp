#include "web/frame/PoolRoom.h"

#include <QMutex>
#include <QThreadPool>

namespace vorn::web {

namespace {

// The count is read and set again: one change at a time.
QMutex countChange;

} // namespace

void startBeyondPoolCount(std::function<void()> task)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    {
        const QMutexLocker lock(&countChange);
        // A reserved thread alone waits, in a full pool, for a busy one to
        // end. Reserved before the raise, so that no queued task takes the
        // room the raise makes.
        pool->reserveThread();
        pool->setMaxThreadCount(pool->maxThreadCount() + 1);
    }
    pool->startOnReservedThread([pool, task = std::move(task)] {
        task();
        const QMutexLocker lock(&countChange);
        pool->setMaxThreadCount(pool->maxThreadCount() - 1);
    });
}

} // namespace vorn::web
