/*
 * Turns a setting's name into an environment variable and, when that is not set, looks the name up
 * in the ini file. value() and secretValue() share both lookups and differ only in the permission
 * check before the file is read; isOn() builds on value().
 */
#include "settings/InstallationSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vorn::settings {

namespace {

QString fileName()
{
    // Qt knows the program's folder only once an application object exists; without one the
    // current folder stands in.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QDir::currentPath();
    return dir + QStringLiteral("/vorn-settings.ini");
}

QByteArray variableName(const QString& name)
{
    return "VORN_" + name.toUpper().toLatin1();
}

QString fileValue(const QString& name, const QString& defaultValue)
{
    QSettings file(fileName(), QSettings::IniFormat);
    return file.value(name, defaultValue).toString();
}

} // namespace

QString value(const QString& name, const QString& defaultValue)
{
    const QByteArray variable = variableName(name);
    // A variable set to an empty text still counts and hides the file's value.
    if (qEnvironmentVariableIsSet(variable.constData()))
        return qEnvironmentVariable(variable.constData());
    return fileValue(name, defaultValue);
}

QString secretValue(const QString& name, const QString& defaultValue)
{
    const QByteArray variable = variableName(name);
    if (qEnvironmentVariableIsSet(variable.constData()))
        return qEnvironmentVariable(variable.constData());
    const QFileInfo file(fileName());
    constexpr QFile::Permissions othersMayRead = QFile::ReadGroup | QFile::ReadOther;
    // Either bit is enough: mode 0640 is refused, 0600 is read.
    if (file.exists() && (file.permissions() & othersMayRead)) {
        qWarning().noquote() << file.fileName() << "may be read by others than its owner;" << name
                             << "is not read from it";
        return defaultValue;
    }
    return fileValue(name, defaultValue);
}

bool isOn(const QString& name)
{
    // A switch set nowhere reads as empty and is off; " On " is on.
    const QString v = value(name).trimmed().toLower();
    return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("yes")
        || v == QLatin1String("on");
}

} // namespace vorn::settings
