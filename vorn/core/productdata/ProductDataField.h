#pragma once
// One field of a product data holder: the web client's worker writes it while
// the pages read it, so every access takes the holder's lock.

#include <QMutex>
#include <QMutexLocker>

namespace vorn::core {

template <typename T>
T lockedRead(QMutex& mutex, const T& field)
{
    const QMutexLocker lock(&mutex);
    return field;
}

template <typename T>
void lockedWrite(QMutex& mutex, T& field, const T& value)
{
    const QMutexLocker lock(&mutex);
    field = value;
}

} // namespace vorn::core
