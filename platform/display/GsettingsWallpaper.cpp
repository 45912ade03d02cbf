/*
 * Sets the desktop picture by starting gsettings once per key, and reads it back by running the
 * same program and parsing what it prints. Writing goes from a local path to a file URL to quoted
 * GVariant text; reading undoes these steps in reverse. A write reports only whether the programs
 * started, while a read waits for the output.
 */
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
    // Backslashes are doubled before quotes are escaped; in the other order the backslash added
    // for a quote would be doubled too. The name it's becomes 'it\'s'.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

bool setKey(const QString& key, const QString& value)
{
    using vorn::programs::launcher;
    return launcher().startDetached({QString::fromLatin1(GsettingsWallpaper::program),
                                     {QStringLiteral("set"), schema, key, quoted(value)}, {}, {}});
}

// A read of one key may not hold its caller for long.
constexpr int getTimeoutMs = 5000;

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
    // The call stands left of && so that it runs even after an earlier start failed; the other way
    // round, one failure would skip this key.
    started = setKey(QStringLiteral("picture-uri"), uri) && started;
    return setKey(QStringLiteral("picture-uri-dark"), uri) && started;
}

QString GsettingsWallpaper::currentWallpaper()
{
    using vorn::programs::launcher;
    const vorn::programs::LaunchResult result = launcher().run(
        {QString::fromLatin1(program), {QStringLiteral("get"), schema, QStringLiteral("picture-uri")}, {}, {}},
        getTimeoutMs);
    return result.succeeded() ? pictureFile(result.standardOutput) : QString();
}

QString GsettingsWallpaper::pictureFile(const QByteArray& printedValue)
{
    QString text = QString::fromUtf8(printedValue).trimmed();
    // The size check keeps out a lone quote, which both starts and ends the text.
    if (text.size() < 2 || !text.startsWith(QLatin1Char('\'')) || !text.endsWith(QLatin1Char('\'')))
        return {};
    QString unquoted;
    for (qsizetype i = 1; i < text.size() - 1; ++i) {
        // The backslash is dropped and the character after it is kept as it stands, so \' yields a
        // quote. The bound keeps the closing quote out of the result.
        if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size() - 1)
            ++i;
        unquoted.append(text.at(i));
    }
    const QUrl url(unquoted);
    // A picture under another scheme, such as http, has no local path and gives an empty text.
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace vorn::display
