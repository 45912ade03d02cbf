#pragma once
// The device information's rules for turning what the system answers into
// the texts the pages and the web service expect. Pure functions, so that
// they are shared by every source and tested on fixture text.

#include "display/Wallpaper.h"
#include "sysinfo/SystemInformation.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vorn::core::deviceinfo {

// The lines of a query's output, split at "\n", empty ones dropped.
QStringList nonEmptyLines(const QString& output);

// Board product "XX-P6201-PCB" -> "P6201", "XX-P6203" -> "P6203": the last
// part after "-", or the second part when the last is "PCB". A product of
// "PCB" alone has no second part: "". lastPart receives the last part.
QString productModelNumber(const QString& boardProduct, QString* lastPart = nullptr);

// The serial number in the BIOS query's output, none when the output holds
// no usable one (empty, only a "SerialNumber" header, "Default string").
std::optional<QString> serialNumber(const QString& output);

// "12th Gen Intel(R) Core(TM) i7-12700H" -> "Intel i7-12700H"; a name the
// pattern does not know stays whole. Trimmed either way.
QString shortProcessorName(const QString& processorName);

// The PC's own adapter from the video controllers' names: the last Intel
// line, else the last NVIDIA/AMD/Radeon line, without "Graphics"; none
// without either.
std::optional<QString> ownGraphicsAdapter(const QString& output);

// The graphics dock's adapter: the last NVIDIA/AMD/Radeon line without
// "Graphics", an NVIDIA one followed by its memory size when memorySize()
// answers one; none without such a line.
std::optional<QString> dockGraphicsAdapter(const QString& output, const std::function<QString()>& memorySize);

// Dedicated memory in GiB -> "8GB" for 6 to 10, "16GB" for 14 to 18, else "".
QString graphicsMemoryBand(double gibibytes);

// Total physical memory rounded to whole GiB, "16GB"; "" when unknown (0).
QString memorySizeText(quint64 bytes);

// "C: 476.3GB" per drive whose size is known, separated by "\n".
QString storageLines(const QList<vorn::sysinfo::DriveSize>& drives);

// "Drive 0: 953 GB\n" per line of the disk query holding a positive byte count.
QString physicalDrivesText(const QString& output);

// The first line of the OS caption query, trimmed, without "Microsoft ";
// none without a line.
std::optional<QString> operatingSystemCaption(const QString& output);

// The page's fit list (0 fill, 1 fit, 2 stretch, 3 tile, 4 centre, 5 span);
// none for any other model.
std::optional<vorn::display::WallpaperFit> wallpaperFit(int model);

// "Windows 11 Version 23H2" on "x86_64" -> "Windows 11-64".
QString windowsVersionText(const QString& prettyProductName, const QString& cpuArchitecture);

// "major.minor", a missing release giving an empty part; empty when both are missing.
QString ecVersionText(std::optional<int> major, std::optional<int> minor);

} // namespace vorn::core::deviceinfo
