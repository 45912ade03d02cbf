#include "settings/InstallationSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace vorn::settings {

namespace {

QString fileName()
{
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QDir::currentPath();
    return dir + QStringLiteral("/vorn-settings.ini");
}

} // namespace

QString value(const QString& name, const QString& defaultValue)
{
    const QByteArray variable = "VORN_" + name.toUpper().toLatin1();
    if (qEnvironmentVariableIsSet(variable.constData()))
        return qEnvironmentVariable(variable.constData());
    QSettings file(fileName(), QSettings::IniFormat);
    return file.value(name, defaultValue).toString();
}

bool isOn(const QString& name)
{
    const QString v = value(name).trimmed().toLower();
    return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("yes")
        || v == QLatin1String("on");
}

} // namespace vorn::settings
