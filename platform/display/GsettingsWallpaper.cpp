#include "display/GsettingsWallpaper.h"

#include "programs/ProcessLauncher.h"

#include <QUrl>

namespace vorn::display {

namespace {

const QString schema = QStringLiteral("org.gnome.desktop.background");

// gsettings reads the value as GVariant text: a quoted string, so that no
// character of a file name changes its meaning.
QString quoted(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

bool setKey(const QString& key, const QString& value)
{
    using vorn::programs::launcher;
    return launcher().startDetached({QString::fromLatin1(GsettingsWallpaper::program),
                                     {QStringLiteral("set"), schema, key, quoted(value)}, {}, {}});
}

} // namespace

QString GsettingsWallpaper::pictureOptions(WallpaperFit fit)
{
    switch (fit) {
    case WallpaperFit::Fill: return QStringLiteral("zoom");
    case WallpaperFit::Fit: return QStringLiteral("scaled");
    case WallpaperFit::Stretch: return QStringLiteral("stretched");
    case WallpaperFit::Tile: return QStringLiteral("wallpaper");
    case WallpaperFit::Centre: return QStringLiteral("centered");
    case WallpaperFit::Span: return QStringLiteral("spanned");
    }
    return {};
}

// Each key is one start; the keys are independent, so nothing waits.
bool GsettingsWallpaper::setWallpaper(const QString& picturePath, std::optional<WallpaperFit> fit)
{
    const QString uri = QUrl::fromLocalFile(picturePath).toString(QUrl::FullyEncoded);
    bool started = true;
    if (fit)
        started = setKey(QStringLiteral("picture-options"), pictureOptions(*fit)) && started;
    started = setKey(QStringLiteral("picture-uri"), uri) && started;
    return setKey(QStringLiteral("picture-uri-dark"), uri) && started;
}

} // namespace vorn::display
