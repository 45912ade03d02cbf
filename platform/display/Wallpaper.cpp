#include "display/Wallpaper.h"

#include "display/GsettingsWallpaper.h"
#include "display/RecordingWallpaper.h"

#include <QStandardPaths>

#include <atomic>
#include <memory>

namespace vorn::display {

namespace {

std::atomic<Wallpaper*> installed{nullptr};

std::unique_ptr<Wallpaper> desktopWallpaper()
{
    if (!QStandardPaths::findExecutable(GsettingsWallpaper::program).isEmpty())
        return std::make_unique<GsettingsWallpaper>();
    return std::make_unique<RecordingWallpaper>();
}

} // namespace

Wallpaper& wallpaper()
{
    static const std::unique_ptr<Wallpaper> real = desktopWallpaper();
    Wallpaper* w = installed.load();
    return w ? *w : *real;
}

void setWallpaper(Wallpaper* w)
{
    installed.store(w);
}

} // namespace vorn::display
