#pragma once
// What a folder holds, to compare before and after: every file below it
// (hidden ones included) by its relative path, with the SHA-256 of its
// content, or of its target for a link.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace vorn::test {

QMap<QString, QByteArray> treeChecksums(const QString& folder);

} // namespace vorn::test
