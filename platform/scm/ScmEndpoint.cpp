/*
 * Reads the manager's paths from the settings and makes them absolute; a blank setting takes the
 * fallback.
 */
#include "scm/ScmEndpoint.h"

#include "settings/InstallationSettings.h"

#include <QDir>

namespace vorn::scm {

namespace {

QString configuredPath(const QString& setting, const QString& fallback)
{
    const QString path = vorn::settings::value(setting).trimmed();
    // A relative path depends on the current directory: scm.sock in /srv becomes /srv/scm.sock.
    return QDir::cleanPath(QDir::current().absoluteFilePath(path.isEmpty() ? fallback : path));
}

} // namespace

QString scmSocketPath()
{
    return configuredPath(QStringLiteral("scm_socket"), QStringLiteral("/run/vorn-scm/scm.sock"));
}

QString scmStateDirectory()
{
    return configuredPath(QStringLiteral("scm_state_dir"), QStringLiteral("/var/lib/vorn-scm"));
}

QString systemDirectory()
{
    // The fallback follows scm_state_dir: /tmp/s gives /tmp/s/system.
    return configuredPath(QStringLiteral("scm_system_dir"), scmStateDirectory() + QStringLiteral("/system"));
}

} // namespace vorn::scm
