#pragma once
// The wallpaper of GNOME-style desktops through "gsettings", started with an
// argument list: the picture for the light and dark styles, then the fit.

#include "display/Wallpaper.h"

namespace vorn::display {

class GsettingsWallpaper final : public Wallpaper {
public:
    static constexpr const char* program = "gsettings";

    bool setWallpaper(const QString& picturePath, std::optional<WallpaperFit> fit) override;
    // The picture of the light style ("picture-uri").
    QString currentWallpaper() override;

    // The desktop's name of a fit ("zoom", "scaled", ...).
    static QString pictureOptions(WallpaperFit fit);
    // The local file of a value that gsettings printed ('file:///a%20b.png').
    static QString pictureFile(const QByteArray& printedValue);
};

} // namespace vorn::display
