#include "web/frame/ServiceGuid.h"

#include "web/updates/UpdateNames.h"

#include <QUrl>

namespace vorn::web {

bool isPlainGuid(const QString& guid)
{
    // The same rule as for a version name in a download path.
    return isPlainVersionName(guid);
}

QString guidPath(const QString& prefix, const QString& guid)
{
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(guid));
}

} // namespace vorn::web
