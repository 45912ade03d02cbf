#pragma once
// The desktop wallpaper: a picture and how it fills the screen.

#include <QString>

#include <optional>

namespace vorn::display {

enum class WallpaperFit { Fill, Fit, Stretch, Tile, Centre, Span };

class Wallpaper {
public:
    virtual ~Wallpaper() = default;
    // Makes the picture the wallpaper; without a fit the desktop keeps its
    // current one. False when the desktop could not be asked.
    virtual bool setWallpaper(const QString& picturePath, std::optional<WallpaperFit> fit) = 0;
    // The file of the current wallpaper; empty when the desktop cannot tell.
    virtual QString currentWallpaper() = 0;
};

// The desktop's wallpaper: through gsettings where the program is present,
// otherwise recorded. A test may install another (nullptr restores it; not owned).
Wallpaper& wallpaper();
void setWallpaper(Wallpaper* wallpaper);

} // namespace vorn::display
