/*
 * Walks the folder and maps each file found to a hex checksum; the map is sorted by path, so
 * comparing two results does not depend on the order of the walk.
 */
#include "support/TreeChecksums.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace vorn::test {

QMap<QString, QByteArray> treeChecksums(const QString& folder)
{
    QMap<QString, QByteArray> sums;
    const QDir root(folder);
    // QDir::System brings in links whose target is missing, and without FollowSymlinks the walk
    // does not enter linked folders.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (it.fileInfo().isSymLink()) {
            hash.addData(it.fileInfo().symLinkTarget().toUtf8());
        } else {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                hash.addData(&file);
        }
        sums.insert(root.relativeFilePath(path), hash.result().toHex());
    }
    return sums;
}

} // namespace vorn::test
