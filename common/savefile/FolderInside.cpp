/*
 * Compares canonical paths as text, with links and ".." already resolved.
 */
#include "savefile/FolderInside.h"

#include <QFileInfo>

namespace vorn::files {

bool isFolderInside(const QString& folder, const QString& root)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (!info.isDir() || canonical.isEmpty() || canonicalRoot.isEmpty())
        return false;
    // The closing slash keeps "/a/bc" from passing as below "/a/b"; the root "/" already has one.
    return canonical == canonicalRoot
        || canonical.startsWith(canonicalRoot.endsWith(u'/') ? canonicalRoot : canonicalRoot + u'/');
}

} // namespace vorn::files
