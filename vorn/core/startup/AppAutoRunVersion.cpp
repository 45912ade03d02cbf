// The version of the uninstall entry, written at every start from the
// installation's "./config.xml".

#include "core/startup/AppAutoRun.h"

#include "core/base/ApplicationVersion.h"
#include "core/startup/AutoRunNames.h"
#include "registry/Registry.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>

using namespace vorn::core;

// The document only decides whether the write takes place: it must open, parse, have the root
// "Vorn" and hold an "App" element directly below it. The version written comes from
// applicationVersion(), not from the elements read here.
void AppAutoRun::updateDisplayVersion()
{
    QFile file(QString::fromLatin1(versionFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Cannot open file for reading:" << file.errorString();
        return;
    }
    QDomDocument document;
    if (!document.setContent(&file)) {
        qDebug() << "Failed to parse the file into a DOM tree.";
        return;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("Vorn")) {
        qDebug() << "Not a valid config file.";
        return;
    }
    if (root.firstChildElement(QStringLiteral("App")).isNull()) {
        qDebug() << "No App element found in config file.";
        return;
    }
    file.close();
    if (setUninstallDisplayVersion(QString::fromLatin1(uninstallDisplayName), applicationVersion()))
        qDebug().noquote() << "Version set successfully with :" << applicationVersion() + QLatin1Char('.');
    else
        qWarning() << "Failed to set version.";
}

// Subkey names need not match the program's name, so each entry's DisplayName is compared, exactly
// and with case. The first match is written and ends the search; a second entry of the same name
// keeps its version. False means that the key did not open or no entry matched.
bool AppAutoRun::setUninstallDisplayVersion(const QString& displayName, const QString& version)
{
    const auto entries = vorn::registry::openKey(QString::fromLatin1(uninstallKey));
    if (!entries) {
        qWarning() << "Error opening registry key.";
        return false;
    }
    const QStringList subkeys = entries->childGroups();
    for (const QString& subkey : subkeys) {
        // Groups nest, so each beginGroup needs its endGroup on both ways out; otherwise the next
        // subkey would be looked up inside this one.
        entries->beginGroup(subkey);
        if (entries->value(QStringLiteral("DisplayName")).toString() == displayName) {
            qDebug() << "Found the application. Setting DisplayVersion...";
            entries->setValue(QStringLiteral("DisplayVersion"), version);
            entries->endGroup();
            return true;
        }
        entries->endGroup();
    }
    qWarning() << "fail to found appname when set registry key.";
    return false;
}
