/*
 * Picks the wallpaper backend by looking for gsettings on the search path, and lets an installed
 * replacement take precedence over it.
 */
#include "display/Wallpaper.h"

#include "display/GsettingsWallpaper.h"
#include "display/RecordingWallpaper.h"

#include "replaceable/Replaceable.h"

#include <QStandardPaths>

#include <memory>

namespace vorn::display {

namespace {

vorn::Replaceable<Wallpaper> installed;

std::unique_ptr<Wallpaper> desktopWallpaper()
{
    if (!QStandardPaths::findExecutable(GsettingsWallpaper::program).isEmpty())
        return std::make_unique<GsettingsWallpaper>();
    return std::make_unique<RecordingWallpaper>();
}

} // namespace

Wallpaper& wallpaper()
{
    // The search runs once, on the first call; a gsettings that appears later goes unnoticed.
    static const std::unique_ptr<Wallpaper> real = desktopWallpaper();
    return installed.orElse(*real);
}

void setWallpaper(Wallpaper* w)
{
    installed.replace(w);
}

} // namespace vorn::display
