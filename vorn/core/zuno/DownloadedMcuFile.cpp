/*
 * Keeps one process-wide string behind a mutex; the getter and the setter each hold the lock while
 * they copy it.
 */
#include "core/zuno/DownloadedMcuFile.h"

#include <QMutex>

namespace vorn::core {

namespace {

QMutex mutex;
QString fileName;

} // namespace

QString downloadedMcuFileName()
{
    const QMutexLocker lock(&mutex);
    return fileName;
}

void setDownloadedMcuFileName(const QString& name)
{
    const QMutexLocker lock(&mutex);
    fileName = name;
}

} // namespace vorn::core
