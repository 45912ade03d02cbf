/*
 * Accepts a package name by its kind: a plain file name, not on the kind's list of exceptions,
 * with one of the kind's extensions.
 */
#include "web/updates/PackageNames.h"

#include "savefile/PlainFileName.h"

#include <QStringList>

namespace vorn::web {

namespace {

struct KindNames {
    QStringList extensions;
    // Entries of the kind's folder that carry one of those extensions.
    QStringList notPackages;
};

const KindNames& kindNames(UpdateKind kind)
{
    // Rows stand in the order of UpdateKind, which indexes them: Ec is 2 and takes the third row.
    // A new kind needs its row at the same position.
    static const KindNames kinds[]{
        {{QStringLiteral(".7z"), QStringLiteral(".zip")}, {QStringLiteral("qml_backup.7z")}},
        {{QStringLiteral(".bin"), QStringLiteral(".rom"), QStringLiteral(".cap")}, {}},
        // Flasko's read-back of the chip.
        {{QStringLiteral(".bin")}, {QStringLiteral("LoadRom.bin")}},
        {{QStringLiteral(".bin"), QStringLiteral(".hex")}, {}},
    };
    return kinds[static_cast<int>(kind)];
}

} // namespace

bool isPackageFileName(UpdateKind kind, const QString& name)
{
    const KindNames& names = kindNames(kind);
    // The exceptions count for their own kind only: "loadrom.BIN" is refused for Ec but passes
    // this list for Mcu.
    if (!vorn::files::isPlainFileName(name) || names.notPackages.contains(name, Qt::CaseInsensitive))
        return false;
    for (const QString& extension : names.extensions) {
        if (name.endsWith(extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace vorn::web
