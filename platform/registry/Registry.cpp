/*
 * Maps registry key paths to groups in INI files. openKey takes the hive from the front of the
 * path, finds its file under rootPath and enters the rest as nested groups, so callers get
 * settings already placed at their key.
 */
#include "registry/Registry.h"

#include "settings/InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace vorn::registry {

namespace {

const QString rootSetting = QStringLiteral("registry_root");

const QStringList hives{
    QStringLiteral("HKEY_CLASSES_ROOT"), QStringLiteral("HKEY_CURRENT_USER"),
    QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("HKEY_USERS"),
    QStringLiteral("HKEY_CURRENT_CONFIG"),
};

// The hive files hold the user's settings: nobody else may read them.
bool makePrivateFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    // Set on each call, so a folder that was already there is narrowed to its owner as well.
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString rootPath()
{
    const QString configured = settings::value(rootSetting);
    if (!configured.isEmpty())
        return QDir::cleanPath(configured);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/vorn/registry");
}

bool isRootConfigured()
{
    return !settings::value(rootSetting).isEmpty();
}

std::unique_ptr<QSettings> openKey(const QString& keyPath)
{
    // Empty parts are skipped, so doubled, leading or trailing separators do not matter.
    QStringList parts = keyPath.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return nullptr;
    // Only the hive is put in upper case: "hkey_current_user\Software\Vorn" opens
    // HKEY_CURRENT_USER.ini at the group Software/Vorn, its other parts spelled as given.
    const QString hive = parts.takeFirst().toUpper();
    if (!hives.contains(hive))
        return nullptr;

    const QString root = rootPath();
    makePrivateFolder(root);
    auto key = std::make_unique<QSettings>(root + QLatin1Char('/') + hive + QStringLiteral(".ini"),
                                           QSettings::IniFormat);
    // A path of the hive alone stays at the top of its file.
    if (!parts.isEmpty())
        key->beginGroup(parts.join(QLatin1Char('/')));
    return key;
}

} // namespace vorn::registry
