#pragma once
// The process-wide names of the update chain, per kind: the version name that
// the kind's check last found (appVersionName, biosVersionName,
// ecVersionName, mcuVersionName; the last segment of its download path), and
// the file name that its download last took from the service
// (appPackageFileName, biosPackageFileName, ecPackageFileName,
// mcuPackageFileName), where the updaters find the package. Empty at start;
// any thread.

#include "web/updates/UpdateKind.h"

#include <QString>

namespace vorn::web {

QString versionName(UpdateKind kind);
void setVersionName(UpdateKind kind, const QString& name);

QString packageFileName(UpdateKind kind);
void setPackageFileName(UpdateKind kind, const QString& name);

} // namespace vorn::web
