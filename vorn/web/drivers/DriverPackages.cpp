/*
 * Holds the rules a driver package has to pass around its download: which progress values are
 * reported, which folder belongs to it, and whether folder and archive may be touched. The two
 * checks are independent and change nothing on disk, so both have to be asked before a folder is
 * cleaned or an archive unpacked. Anything that cannot be established, such as a failed listing or
 * an unresolvable path, counts as a refusal.
 */
#include "web/drivers/DriverPackages.h"

#include "web/frame/WebTiming.h"

#include "programs/ProcessLauncher.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace vorn::web {

namespace {

// Refuses an empty path, a leading slash or backslash, and a drive such as "C:". The rest is split
// at both kinds of slash, and only a whole part equal to ".." is refused: "a/../b" fails, "a..b/c"
// passes.
bool isSafeEntryPath(const QString& path)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'))
        || drive.match(path).hasMatch())
        return false;
    const QStringList parts = path.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !parts.contains(QStringLiteral(".."));
}

// "Attributes = A lrwxrwxrwx" (7z) or "Attributes =  lrwxrwxrwx" (zip, no
// 7-Zip flags): the Unix file type stands in the last field.
bool isLinkAttributes(const QString& attributes)
{
    const QStringList fields = attributes.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return !fields.isEmpty() && fields.last().startsWith(QLatin1Char('l'));
}

// What a line of the listing says about its entry: a path that leaves the
// folder, or a link (by its attributes, or tar's link names, which are empty
// for any other entry).
bool isUnsafeListingLine(const QString& line)
{
    // Gives the text after "key = ", or no value if the line belongs to another key. An empty text
    // is still a value, which is how an empty link name is told from an absent one.
    const auto value = [&line](const char* key) -> std::optional<QString> {
        const QString prefix = QLatin1String(key) + QLatin1String(" = ");
        if (!line.startsWith(prefix))
            return std::nullopt;
        return line.mid(prefix.size());
    };
    if (const std::optional<QString> path = value("Path"))
        return !isSafeEntryPath(*path);
    if (const std::optional<QString> attributes = value("Attributes"))
        return isLinkAttributes(*attributes);
    for (const char* key : {"Symbolic Link", "Hard Link"}) {
        if (const std::optional<QString> target = value(key))
            return !target->isEmpty();
    }
    return false;
}

} // namespace

std::optional<int> evenDownloadPercent(qint64 received, qint64 total)
{
    if (total <= 0)
        return std::nullopt;
    // 505 of 1000 bytes give 50.5, cut to 50 and reported; 519 give 51, which is odd and dropped.
    // The same percent can be returned for several calls in a row.
    const int percent = static_cast<int>(static_cast<double>(received) * 100.0 / static_cast<double>(total));
    if (percent % 2 != 0)
        return std::nullopt;
    return percent;
}

QString driverPackageFolder(const QString& packageFileName)
{
    // Only the last ending is cut: "a.b.zip" gives "./function/Driver/a.b".
    const qsizetype dot = packageFileName.lastIndexOf(QLatin1Char('.'));
    return QString::fromLatin1(driverFolder) + (dot < 0 ? packageFileName : packageFileName.left(dot));
}

bool isOwnDriverPackageFolder(const QString& packageFolder)
{
    const QFileInfo folder(packageFolder);
    // A link whose target is missing does not exist but is still a link, so it goes on to the path
    // check and is refused there.
    if (!folder.exists() && !folder.isSymLink())
        return true;
    const QString drivers = QFileInfo(QString::fromLatin1(driverFolder)).canonicalFilePath();
    const QString canonical = folder.canonicalFilePath();
    // A package named ".zip" leads to the drivers' folder itself. Its own name is then empty, the
    // expected path ends in a slash, the canonical one does not, and it is refused.
    if (drivers.isEmpty() || canonical != drivers + QLatin1Char('/') + folder.fileName()) {
        qWarning().noquote() << "Driver package folder refused, not below the drivers' folder:" << packageFolder;
        return false;
    }
    return true;
}

// Lists the archive without unpacking it and stops at the first line that isUnsafeListingLine
// objects to. One bad entry refuses the whole archive.
bool driverArchiveStaysInside(const QString& archiveFromSevenZipFolder)
{
    const vorn::programs::LaunchResult listing = vorn::programs::launcher().run(
        {QStringLiteral("./7z/7z.exe"),
         {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ba"), archiveFromSevenZipFolder},
         QStringLiteral("./7z"),
         {}},
        vorn::timing::scaled(timing::sevenZipWaitMs));
    if (!listing.succeeded()) {
        qWarning().noquote() << "The driver package could not be listed:" << archiveFromSevenZipFolder;
        return false;
    }
    const QStringList lines = QString::fromLocal8Bit(listing.standardOutput).split(QLatin1Char('\n'));
    for (QString line : lines) {
        // The lines were split at the line feed, so a carriage return may be left; it would make
        // an empty link name look filled.
        line.remove(QLatin1Char('\r'));
        if (isUnsafeListingLine(line)) {
            qWarning().noquote() << "Driver package refused, an entry would leave its folder:" << line;
            return false;
        }
    }
    return true;
}

} // namespace vorn::web
