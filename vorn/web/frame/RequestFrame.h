#pragma once
// How a request of the web client runs, so that the user-interface thread
// never waits on the network:
//
//   runRequest(context, build, read, handle)
//     build()       on a pool thread: the exchange (postJson, postForm, ...)
//                   returning the reply bytes, empty on failure;
//     read(bytes)   on a pool thread: the envelope check and the reader's own
//                   part, storing what it keeps; returns the reading result
//                   (-1 always means failure);
//     handle(int)   on the context's thread: emits the request's signals.
//
//   runOnPool(context, task, then)
//     the one-stage form for downloads: task() on a pool thread returns the
//     result, then(result) on the context's thread.
//   runOnPoolAtOnce(context, task, then)
//     the same on a thread the pool adds for it: what the user waits for
//     never queues behind long downloads, however few threads the pool has.
//
// Every call is a request of its own: two calls in flight give two results,
// in the order in which they finish. Each stage gets copies of what it needs,
// so the functions must capture by value. The watchers release themselves.

#include "web/frame/PoolRoom.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <type_traits>
#include <utility>

namespace vorn::web {

// A watcher that brings a task's result to the context's thread: then(result)
// runs there (then() for a task without result), and the watcher releases itself.
template <typename Result, typename Then>
QFutureWatcher<Result>* resultWatcher(QObject* context, Then&& then)
{
    auto* watcher = new QFutureWatcher<Result>();
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, then = std::forward<Then>(then)]() mutable {
                         if constexpr (std::is_void_v<Result>) {
                             Q_UNUSED(watcher)
                             then();
                         } else {
                             then(watcher->result());
                         }
                     });
    // Connected second, so that it runs after the step above.
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
    return watcher;
}

template <typename Task, typename Then>
void runOnPool(QObject* context, Task&& task, Then&& then)
{
    using Result = std::invoke_result_t<std::decay_t<Task>>;
    resultWatcher<Result>(context, std::forward<Then>(then))
        ->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), std::forward<Task>(task)));
}

// A task with a result only (a download's), on a thread of the pool at once.
template <typename Task, typename Then>
void runOnPoolAtOnce(QObject* context, Task&& task, Then&& then)
{
    using Result = std::invoke_result_t<std::decay_t<Task>>;
    auto promise = std::make_shared<QPromise<Result>>();
    resultWatcher<Result>(context, std::forward<Then>(then))->setFuture(promise->future());
    promise->start();
    startBeyondPoolCount([promise, task = std::forward<Task>(task)]() mutable {
        promise->addResult(task());
        promise->finish();
    });
}

template <typename Build, typename Read, typename Handle>
void runRequest(QObject* context, Build&& build, Read&& read, Handle&& handle)
{
    runOnPool(context, std::forward<Build>(build),
              [context, read = std::forward<Read>(read),
               handle = std::forward<Handle>(handle)](const QByteArray& bytes) mutable {
                  runOnPool(context, [read, bytes]() mutable { return read(bytes); }, std::move(handle));
              });
}

} // namespace vorn::web
