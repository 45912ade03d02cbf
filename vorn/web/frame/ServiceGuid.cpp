#include "web/frame/ServiceGuid.h"

#include "web/updates/UpdateNames.h"

#include "savefile/PlainFileName.h"

#include <QUrl>

namespace vorn::web {

bool isPlainGuid(const QString& guid)
{
    // The rule for a version name in a download path, and for a name of a file.
    return isPlainVersionName(guid) && vorn::files::isPlainFileName(guid);
}

QString guidPath(const QString& prefix, const QString& guid)
{
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(guid));
}

} // namespace vorn::web
