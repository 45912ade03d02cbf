#include "scm/ScmEndpoint.h"

#include "settings/InstallationSettings.h"

#include <QDir>

namespace vorn::scm {

QString scmSocketPath()
{
    const QString path = vorn::settings::value(QStringLiteral("scm_socket")).trimmed();
    return QDir::cleanPath(path.isEmpty() ? QStringLiteral("/run/vorn-scm/scm.sock") : path);
}

} // namespace vorn::scm
