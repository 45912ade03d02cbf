#pragma once
// The program's singleton accessor: the one instance of T, created on first
// use under a lock with a second check inside it, never destroyed.

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace vorn::core {

template <typename T>
T* createdOnce(T* (*create)())
{
    static QMutex creation;
    static std::atomic<T*> one{nullptr};
    if (T* existing = one.load())
        return existing;
    const QMutexLocker lock(&creation);
    if (!one.load())
        one = create();
    return one.load();
}

} // namespace vorn::core
