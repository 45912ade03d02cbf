#pragma once
// The service database on disk: "services.json" in the state folder, replaced
// whole on every change so that a crash leaves the old or the new one.

#include "scm/ServiceDatabase.h"

namespace vorn::scm {

// A missing file is an empty database; a file that cannot be read or parsed
// is an error (with its reason), so that nothing overwrites it.
bool loadDatabase(const QString& stateDirectory, ServiceDatabase* database, QString* error);
bool saveDatabase(const QString& stateDirectory, const ServiceDatabase& database, QString* error);

} // namespace vorn::scm
