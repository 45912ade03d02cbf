/*
 * Builds the picker's program list from the source the settings choose, and holds the helpers that
 * both sources share. getRegisteredApps walks the uninstall groups and keeps those with a name and
 * an existing .exe file; getDesktopEntryApps reads the desktop entries instead. Both add programs
 * through appendApp, so their maps have the same three keys.
 */
#include "core/installedapps/InstalledApps.h"

#include "core/installedapps/AppIconCache.h"
#include "core/installedapps/DesktopEntryApps.h"
#include "registry/Registry.h"
#include "settings/InstallationSettings.h"

#include <QDebug>
#include <QFileInfo>
#include <QVariantMap>

namespace vorn::core {

namespace {

const QStringList uninstallKeys{
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"),
    QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"),
};

bool isExecutableFile(const QString& path)
{
    const QFileInfo file(path);
    // Lower-casing lets APP.EXE pass; a folder or an .ico file does not.
    return file.isFile() && file.suffix().toLower() == QLatin1String("exe");
}

} // namespace

QString cleanRegisteredExePath(const QString& displayIcon)
{
    // C:\App\app.exe,0 has its comma at index 14 and keeps the 14 characters before it; without a
    // comma indexOf gives -1 and the text stays whole.
    const qsizetype comma = displayIcon.indexOf(QLatin1Char(','));
    return (comma > 0 ? displayIcon.left(comma) : displayIcon).trimmed();
}

void appendApp(QVariantList& apps, const QString& name, const QString& exe, const QIcon& icon)
{
    // A failed icon leaves only the icon text empty; the program is still listed.
    apps.append(QVariantMap{{QStringLiteral("name"), name},
                            {QStringLiteral("icon"), saveAppIcon(exe, icon)},
                            {QStringLiteral("exe"), exe}});
}

void logScannedApp(const QString& name, const QString& exe)
{
    qDebug().noquote() << "ZunoFunctionSetting getInstalledApps: name:" << name;
    qDebug().noquote() << "ZunoFunctionSetting getInstalledApps: exe:" << exe;
}

QVariantList getRegisteredApps()
{
    QVariantList apps;
    for (const QString& keyPath : uninstallKeys) {
        const auto key = registry::openKey(keyPath);
        for (const QString& group : key->childGroups()) {
            qDebug().noquote().nospace() << "ZunoFunctionSetting getInstalledApps: group: " << group;
            // Needs the endGroup below on every pass: leaving early would open the next group
            // inside this one.
            key->beginGroup(group);
            const QString name = key->value(QStringLiteral("DisplayName")).toString();
            QString exe = key->value(QStringLiteral("DisplayIcon")).toString();
            if (exe.isEmpty())
                exe = key->value(QStringLiteral("InstallLocation")).toString();
            exe = cleanRegisteredExePath(exe);
            if (!name.isEmpty() && isExecutableFile(exe))
                appendApp(apps, name, exe, QIcon::fromTheme(QFileInfo(exe).baseName()));
            logScannedApp(name, exe);
            key->endGroup();
        }
    }
    return apps;
}

QVariantList getInstalledApps()
{
    if (settings::value(QStringLiteral("installed_apps")) == QLatin1String("registry"))
        return getRegisteredApps();
    return getDesktopEntryApps();
}

} // namespace vorn::core
