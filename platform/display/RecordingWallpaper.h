#pragma once
// A desktop without a wallpaper service: each request is logged and kept.

#include "display/Wallpaper.h"

#include <QList>
#include <QMutex>

namespace vorn::display {

class RecordingWallpaper final : public Wallpaper {
public:
    struct Request {
        QString picturePath;
        std::optional<WallpaperFit> fit;
    };

    bool setWallpaper(const QString& picturePath, std::optional<WallpaperFit> fit) override;
    // The picture of the last request; empty before the first.
    QString currentWallpaper() override;
    QList<Request> requests() const;

private:
    mutable QMutex m_mutex;
    QList<Request> m_requests;
};

} // namespace vorn::display
