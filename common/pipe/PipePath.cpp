/*
 * Builds the socket path from the setting and the fixed name: a blank setting gives
 * "/run/vorn/vornPipe", and "/tmp/x/" gives "/tmp/x/vornPipe" because the folder is cleaned first.
 */
#include "pipe/PipePath.h"

#include "settings/InstallationSettings.h"

#include <QDir>

namespace vorn::pipe {

namespace {

const char* const defaultDirectory = "/run/vorn";

} // namespace

QString pipeName()
{
    return QStringLiteral("vornPipe");
}

QString pipeDirectory()
{
    const QString dir = vorn::settings::value(QStringLiteral("pipe_dir")).trimmed();
    return QDir::cleanPath(dir.isEmpty() ? QString::fromLatin1(defaultDirectory) : dir);
}

QString pipeSocketPath()
{
    return pipeDirectory() + QLatin1Char('/') + pipeName();
}

} // namespace vorn::pipe
