#pragma once
// The programs' singleton accessor: the one instance of T, created on first
// use under a lock with a second check inside it, never destroyed.

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace vorn {

namespace detail {

// One slot per class, whatever creates its instance.
template <typename T>
struct SingletonSlot {
    static inline QMutex creation;
    static inline std::atomic<T*> one{nullptr};
};

} // namespace detail

// The first call creates the instance with create(); later calls return it.
template <typename T, typename Create>
T* createdOnce(Create&& create)
{
    using Slot = detail::SingletonSlot<T>;
    if (T* existing = Slot::one.load())
        return existing;
    const QMutexLocker lock(&Slot::creation);
    if (!Slot::one.load())
        Slot::one = create();
    return Slot::one.load();
}

} // namespace vorn
