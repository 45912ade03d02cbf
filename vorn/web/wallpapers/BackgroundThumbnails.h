#pragma once
// The wallpapers the service offers: the thumbnail list's reading, and the
// two files of each picture below the installation folder, named by its guid.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vorn::web {

struct BackgroundThumbnailInfo {
    QString guid;
    int downloadCount = 0;
    QDateTime createTime;
};

// The list reply: 1 read (list filled, also when empty), 0 the reply holds
// no pictures, -1 failed; the list is left alone unless 1.
int parseBackgroundThumbnailsList(const QByteArray& bytes, QList<BackgroundThumbnailInfo>& list);

enum class BackgroundFile { Thumbnail, Picture };

// "./function/Image/Wallpaper/backgroundThumbnails/" or ".../backgroundPicture/".
QString backgroundFolder(BackgroundFile file);
// The folder + guid + ".webp".
QString backgroundFilePath(BackgroundFile file, const QString& guid);

} // namespace vorn::web
