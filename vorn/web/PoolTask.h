#pragma once
// A task on the global thread pool whose result comes back to a context
// object's thread: a future watcher without parent brings it there and
// releases itself once the handler has run.

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>
#include <utility>

namespace vorn::web {

// then(result) runs on the context's thread (then() for a task without result).
template <typename Task, typename Then>
void runOnPool(QObject* context, Task&& task, Then&& then)
{
    using Result = std::invoke_result_t<std::decay_t<Task>>;
    auto* watcher = new QFutureWatcher<Result>();
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, then = std::forward<Then>(then)]() mutable {
                         if constexpr (std::is_void_v<Result>)
                             then();
                         else
                             then(watcher->result());
                     });
    // Connected second, so that it runs after the handler.
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), std::forward<Task>(task)));
}

} // namespace vorn::web
