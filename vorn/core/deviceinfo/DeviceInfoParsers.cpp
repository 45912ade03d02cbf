/*
 * Turns raw system answers into display texts without keeping state or asking the system itself.
 * Query output is cut into lines, each is cleaned and judged, and what remains becomes one text.
 * Several functions return no value when nothing usable is found, which leaves the fallback
 * wording to the caller, while others return an empty string.
 */
#include "core/deviceinfo/DeviceInfoParsers.h"

#include <QRegularExpression>

#include <cmath>

namespace vorn::core::deviceinfo {

namespace {

constexpr double gibibyte = 1024.0 * 1024.0 * 1024.0;

bool containsNoCase(const QString& text, const char* word)
{
    return text.contains(QLatin1String(word), Qt::CaseInsensitive);
}

// Judges by the name alone, so an AMD adapter counts as discrete whether or not it is built in.
bool isDiscrete(const QString& line)
{
    return containsNoCase(line, "NVIDIA") || containsNoCase(line, "AMD") || containsNoCase(line, "Radeon");
}

// Takes a copy because remove() changes the string in place; simplified() then closes the gap, so
// "Intel(R) UHD Graphics 770" becomes "Intel(R) UHD 770".
QString withoutGraphics(QString line)
{
    return line.remove(QStringLiteral("Graphics")).simplified();
}

} // namespace

QStringList nonEmptyLines(const QString& output)
{
    // Splits at "\n" only: a "\r" stays on its line, and a line of "\r" alone is not empty, so
    // callers trim what they use.
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString productModelNumber(const QString& boardProduct, QString* lastPart)
{
    const QStringList parts = boardProduct.split(QLatin1Char('-'));
    // split() gives at least one part even for an empty text, so last() has an element to return.
    const QString last = parts.last();
    if (lastPart)
        *lastPart = last;
    // Takes the second part, not the one before the last: "A-B-C-PCB" gives "B".
    if (last == QLatin1String("PCB"))
        return parts.size() > 1 ? parts[1] : QString();
    return last;
}

std::optional<QString> serialNumber(const QString& output)
{
    const QString trimmed = output.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QStringList lines = nonEmptyLines(trimmed);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String("SerialNumber"))) {
            lines.removeAt(i);
            break;
        }
    }
    const QString serial = lines.isEmpty() ? QString() : lines.first().simplified();
    // "Default string" stands in the BIOS where no serial number was entered, so it counts as
    // none.
    if (serial.isEmpty() || serial == QLatin1String("Default string"))
        return std::nullopt;
    return serial;
}

QString shortProcessorName(const QString& processorName)
{
    // In "12th Gen Intel(R) Core(TM) i7-12700H" the first group takes "Intel", the lazy middle
    // skips "(R) Core(TM)" and the second group takes "i7-12700H". Only i3, i5, i7 and i9 names
    // fit, so "AMD Ryzen 7 7840U" is returned whole.
    static const QRegularExpression pattern(
        QStringLiteral("(Intel|AMD)\\s*.*?\\s*([iI][3579]\\s*-\\s*\\d{3,5}[A-Z]?)"));
    const QRegularExpressionMatch match = pattern.match(processorName);
    if (!match.hasMatch())
        return processorName.trimmed();
    // Spaces inside the model are dropped: "i7 - 1255U" becomes "i7-1255U".
    return (match.captured(1) + QLatin1Char(' ') + match.captured(2).remove(QLatin1Char(' '))).trimmed();
}

std::optional<QString> ownGraphicsAdapter(const QString& output)
{
    QString discrete, integrated;
    for (const QString& raw : nonEmptyLines(output)) {
        const QString line = raw.simplified();
        if (isDiscrete(line))
            discrete = withoutGraphics(line);
        else if (containsNoCase(line, "Intel"))
            integrated = withoutGraphics(line);
    }
    // Intel wins whatever the order of the lines, so a connected NVIDIA card does not replace the
    // PC's own adapter in the answer.
    if (!integrated.isEmpty())
        return integrated;
    if (!discrete.isEmpty())
        return discrete;
    return std::nullopt;
}

std::optional<QString> dockGraphicsAdapter(const QString& output, const std::function<QString()>& memorySize)
{
    QString discrete;
    for (const QString& raw : nonEmptyLines(output)) {
        const QString line = raw.simplified();
        if (!isDiscrete(line))
            continue;
        // Each match starts afresh, which also drops a memory size added to an earlier one.
        // memorySize() is called for NVIDIA lines only, so its cost is spared otherwise.
        discrete = withoutGraphics(line);
        if (containsNoCase(line, "NVIDIA")) {
            const QString memory = memorySize();
            if (!memory.isEmpty())
                discrete += QLatin1Char(' ') + memory;
        }
    }
    if (discrete.isEmpty())
        return std::nullopt;
    return discrete;
}

QString graphicsMemoryBand(double gibibytes)
{
    // Both ends of a band count: 6.0 and 7.99 give "8GB", while 12 lies between the bands and
    // gives an empty text.
    if (gibibytes >= 6 && gibibytes <= 10)
        return QStringLiteral("8GB");
    if (gibibytes >= 14 && gibibytes <= 18)
        return QStringLiteral("16GB");
    return {};
}

QString memorySizeText(quint64 bytes)
{
    if (bytes == 0)
        return {};
    // Rounds to the nearest whole number because the system reports a little less than is fitted:
    // 15.7 GiB gives "16GB".
    return QStringLiteral("%1GB").arg(std::llround(double(bytes) / gibibyte));
}

QString storageLines(const QList<vorn::sysinfo::DriveSize>& drives)
{
    QStringList entries;
    for (const vorn::sysinfo::DriveSize& drive : drives) {
        // A negative size marks an unknown one and is left out; a size of 0 is still listed, as
        // "0.0GB".
        if (drive.totalBytes >= 0)
            entries.append(drive.name + QLatin1Char(' ')
                           + QString::number(double(drive.totalBytes) / gibibyte, 'f', 1)
                           + QStringLiteral("GB"));
    }
    return entries.join(QLatin1Char('\n'));
}

QString physicalDrivesText(const QString& output)
{
    QString text;
    int accepted = 0;
    for (const QString& line : nonEmptyLines(output)) {
        bool ok = false;
        const qint64 bytes = line.trimmed().toLongLong(&ok);
        if (!ok || bytes <= 0)
            continue;
        // The number advances only for accepted lines, so skipped ones leave no gap. The integer
        // division drops the fraction: 1024209543168 bytes are 953.87 GiB and give 953.
        text += QStringLiteral("Drive %1: %2 GB\n").arg(accepted++).arg(bytes / qint64(gibibyte));
    }
    return text;
}

std::optional<QString> operatingSystemCaption(const QString& output)
{
    const QStringList lines = nonEmptyLines(output);
    if (lines.isEmpty())
        return std::nullopt;
    // "Microsoft Windows 11 Pro\r" becomes "Windows 11 Pro".
    return lines.first().trimmed().remove(QStringLiteral("Microsoft "));
}

std::optional<vorn::display::WallpaperFit> wallpaperFit(int model)
{
    using vorn::display::WallpaperFit;
    // The position in this array is the page's model number, so the order must stay in step with
    // the page's list.
    static const WallpaperFit fits[] = {WallpaperFit::Fill, WallpaperFit::Fit,    WallpaperFit::Stretch,
                                        WallpaperFit::Tile, WallpaperFit::Centre, WallpaperFit::Span};
    if (model < 0 || model >= int(std::size(fits)))
        return std::nullopt;
    return fits[model];
}

QString windowsVersionText(const QString& prettyProductName, const QString& cpuArchitecture)
{
    const qsizetype version = prettyProductName.indexOf(QLatin1String("Version"));
    const QString name = (version < 0 ? prettyProductName : prettyProductName.left(version)).trimmed();
    // "x86_64" and "arm64" both contain "64"; a name without it, such as "i386", gives "32".
    return name + QLatin1Char('-')
        + (cpuArchitecture.contains(QLatin1String("64")) ? QStringLiteral("64") : QStringLiteral("32"));
}

QString ecVersionText(std::optional<int> major, std::optional<int> minor)
{
    // Neither part published (a PC without them): no version rather than ".".
    if (!major && !minor)
        return {};
    // A missing part leaves its side of the dot empty: major 1 without a minor gives "1.".
    const auto part = [](std::optional<int> value) { return value ? QString::number(*value) : QString(); };
    return part(major) + QLatin1Char('.') + part(minor);
}

} // namespace vorn::core::deviceinfo
