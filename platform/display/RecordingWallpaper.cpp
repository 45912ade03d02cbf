/*
 * Stands in for a desktop by appending each wallpaper request to a list under a mutex; the newest
 * entry counts as the current wallpaper.
 */
#include "display/RecordingWallpaper.h"

#include <QDebug>

namespace vorn::display {

bool RecordingWallpaper::setWallpaper(const QString& picturePath, std::optional<WallpaperFit> fit)
{
    qDebug().noquote() << "wallpaper (recorded):" << picturePath << "fit"
                       << (fit ? QString::number(int(*fit)) : QStringLiteral("unchanged"));
    const QMutexLocker lock(&m_mutex);
    m_requests.append({picturePath, fit});
    return true;
}

QList<RecordingWallpaper::Request> RecordingWallpaper::requests() const
{
    // The list is copied while the lock is held, so later requests do not alter the caller's copy.
    const QMutexLocker lock(&m_mutex);
    return m_requests;
}

QString RecordingWallpaper::currentWallpaper()
{
    const QMutexLocker lock(&m_mutex);
    return m_requests.isEmpty() ? QString() : m_requests.last().picturePath;
}

} // namespace vorn::display
