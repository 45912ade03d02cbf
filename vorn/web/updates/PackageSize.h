#pragma once
// The size of a package as the pages show it: kilobytes with two decimals and
// "KB", or megabytes with two decimals and "MB" above 1024 KB.

#include <QString>

namespace vorn::web {

// bytes / 1024 with two decimals: 1048576 gives "1024.00".
QString kilobyteText(qint64 bytes);
// 1048576 gives "1024.00KB", 1049600 gives "1.00MB".
QString packageSizeText(qint64 bytes);

} // namespace vorn::web
