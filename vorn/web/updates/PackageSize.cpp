#include "web/updates/PackageSize.h"

namespace vorn::web {

QString kilobyteText(qint64 bytes)
{
    return QString::number(static_cast<double>(bytes) / 1024.0, 'f', 2);
}

QString packageSizeText(qint64 bytes)
{
    const QString kilobytes = kilobyteText(bytes);
    // Compared as the text reads, as the pages were always shown.
    const double shownKilobytes = kilobytes.toDouble();
    if (shownKilobytes > 1024)
        return QString::number(shownKilobytes / 1024.0, 'f', 2) + QStringLiteral("MB");
    return kilobytes + QStringLiteral("KB");
}

} // namespace vorn::web
