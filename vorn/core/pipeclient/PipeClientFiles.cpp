/*
 * Stores single values in INI files named relative to the working directory, so the directory that
 * is current at the call decides where they land.
 */
#include "core/pipeclient/PipeClientFiles.h"

#include <QSettings>
#include <QVariant>

namespace vorn::core {

namespace {

void writeIniValue(const QString& file, const QString& key, const QVariant& value)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(key, value);
    // Brings the value to the file before the caller goes on.
    settings.sync();
}

} // namespace

void writeEcPowerModeConfig(int powerMode)
{
    writeIniValue(QStringLiteral("./ecPowerMode_config.ini"), QStringLiteral("ecPowerMode"), powerMode);
}

void writeRestartGpuFlag()
{
    writeIniValue(QStringLiteral("./restartGpuFlag.ini"), QStringLiteral("restartGpuFlag"), true);
}

} // namespace vorn::core
