/*
 * Decides whether a downloaded file may be used, from the cheapest check to the dearest: its name,
 * its file entry, and for archives a full test run by 7-Zip. A false return has already been
 * logged.
 */
#include "web/updater/UpdatePackageChecks.h"

#include "web/frame/WebTiming.h"

#include "programs/ProcessLauncher.h"
#include "savefile/PlainFileName.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorn::web {

bool isUsableImage(const QString& folder, const QString& name)
{
    // Checked before the join, as QDir::filePath returns an absolute name unchanged, without the
    // folder.
    if (!vorn::files::isPlainFileName(name)) {
        qWarning().noquote() << "Refusing package name" << name;
        return false;
    }
    const QFileInfo file(QDir(folder).filePath(name));
    // isFile follows a link to its target, so links need their own test.
    if (file.isSymLink() || !file.isFile() || !file.isReadable() || file.size() == 0) {
        qWarning().noquote() << "Refusing" << file.filePath() << ": not a readable file with content.";
        return false;
    }
    return true;
}

bool isReadableArchive(const QString& folder, const QString& name)
{
    if (!isUsableImage(folder, name))
        return false;
    // The "t" command reads the archive through and unpacks nothing.
    const vorn::programs::LaunchResult test = vorn::programs::launcher().run(
        {QStringLiteral("./7z/7z.exe"), {QStringLiteral("t"), QDir(folder).absoluteFilePath(name)}, {}, {}},
        vorn::timing::scaled(timing::sevenZipWaitMs));
    if (!test.succeeded()) {
        qWarning().noquote() << "Refusing" << name << ": not a readable archive (" << test.exitCode
                             << test.errorText << ")";
        return false;
    }
    return true;
}

} // namespace vorn::web
