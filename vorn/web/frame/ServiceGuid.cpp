#include "web/frame/ServiceGuid.h"

#include "savefile/PlainFileName.h"

#include <QUrl>

namespace vorn::web {

bool isPlainGuid(const QString& guid)
{
    // Its pictures are saved as the guid + ".webp".
    return vorn::files::isPlainFileName(guid, QStringLiteral(".webp"));
}

QString guidPath(const QString& prefix, const QString& guid)
{
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(guid));
}

} // namespace vorn::web
