#pragma once
// The names a downloaded package of each kind may be saved under in the
// kind's folder of the installation. The folders hold the programs, their
// settings and the backups as well ("./Vorn", "./path.txt",
// "./function/EC/uiset.ini", Flasko itself), so a name from the service is
// taken only when it can be nothing but a package of that kind: a plain file
// name ending in one of the kind's extensions, and none of the entries of
// that folder that are no package.

#include "web/updates/UpdateKind.h"

#include <QString>

namespace vorn::web {

// Extensions, compared without regard to case: the application ".7z" and
// ".zip" (what the update tool unpacks), the BIOS ".bin", ".rom" and ".cap",
// the EC ".bin" (Flasko flashes NAME.Bin), the accessory ".bin" and ".hex".
bool isPackageFileName(UpdateKind kind, const QString& name);

} // namespace vorn::web
