#pragma once
// What the driver download needs besides the exchange: the progress the page
// is told, where a package unpacks, and whether an archive may be unpacked
// there at all.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace vorn::web {

// The driver packages' folder, relative to the installation folder.
inline constexpr char driverFolder[] = "./function/Driver/";

// The percent of a download passed on to the page: whole percents cut toward
// zero, even ones only; none without a known total.
std::optional<int> evenDownloadPercent(qint64 received, qint64 total);

// The package's own folder below the drivers' folder: its name up to the last
// ".", or the whole name without one.
QString driverPackageFolder(const QString& packageFileName);

// Whether the package's folder may be cleaned: it is missing, or its
// canonical path is the drivers' folder's and its own name (so neither the
// drivers' folder itself, nor its parent, nor what a link leads to).
bool isOwnDriverPackageFolder(const QString& packageFolder);

// 7-Zip's listing of the archive (run from "./7z", the archive given
// relative to it) names only plain files and folders that stay below the
// drivers' folder: no absolute path, no "..", no link.
bool driverArchiveStaysInside(const QString& archiveFromSevenZipFolder);

} // namespace vorn::web
