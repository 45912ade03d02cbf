/*
 * Creates one temporary folder per process and names it in XDG_CACHE_HOME; being static, it
 * outlives the call and a repeated call reuses it.
 */
#include "support/OwnCacheFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace vorn::test {

void useOwnCacheFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/vorn-test-cache-XXXXXX"));
    if (!folder.isValid())
        qFatal("no cache folder for the test: %s", qPrintable(folder.errorString()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.path()));
}

} // namespace vorn::test
