/*
 * Decides how the program starts and keeps its start at logon in step between two stores: the
 * start key in an ini file and the run-at-logon value in the registry. loadStartConfig reads the
 * key and the command line into the flags, and setMyAppAutoRun writes both stores. Later queries
 * take the registry value as the truth and rewrite the key from it.
 */
#include "core/startup/AppAutoRun.h"

#include "core/startup/AutoRunNames.h"
#include "singleton/SingletonAccessor.h"
#include "registry/RunAtLogon.h"
#include "settings/InstallationSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QSettings>

using namespace vorn::core;

namespace {

// Each call opens a new object that lives for one statement; its destructor writes pending changes
// to the file.
QSettings startConfig()
{
    return QSettings(QString::fromLatin1(startConfigFile), QSettings::IniFormat);
}

// The folder that holds one folder per user profile: "C:/Users" there,
// "/home" here unless the installation names another ("users_dir").
QString usersFolder()
{
    return vorn::settings::value(QStringLiteral("users_dir"), QStringLiteral("/home"));
}

} // namespace

AppAutoRun* AppAutoRun::instance()
{
    return vorn::createdOnce<AppAutoRun>([] { return new AppAutoRun; });
}

AppAutoRun::AppAutoRun()
    : ignoredProfileNames{QStringLiteral("Default"), QStringLiteral("Public"), QStringLiteral("Administrator")}
{
}

// True means at least one profile folder is not on the ignored list: "Default" and "Public" alone
// give false, and adding "user1" gives true. A missing users folder also gives false, the same
// result as factory mode.
bool AppAutoRun::detectRunMode()
{
    const QDir users(usersFolder());
    if (!users.exists()) {
        qWarning().noquote() << "Directory does not exist:" << users.path();
        return false;
    }
    const QStringList profiles = users.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    qDebug() << "Directory: " << profiles;
    for (const QString& profile : profiles) {
        if (!ignoredProfileNames.contains(profile)) {
            qDebug() << "Vorn app is running in user mode.";
            return true;
        }
    }
    qDebug() << "Vorn app is running in factory mode.";
    return false;
}

void AppAutoRun::loadStartConfig(const QStringList& arguments)
{
    // A missing key or text that is not a number converts to 0, so a first start takes the privacy
    // branch. Values other than 0, 1 and 2 leave both flags unchanged.
    switch (startConfig().value(QString::fromLatin1(startKey)).toInt()) {
    case 0:
        privacyLoad = true;
        break;
    case 1:
        autoRunState = true;
        privacyLoad = false;
        break;
    case 2:
        autoRunState = false;
        privacyLoad = false;
        break;
    default:
        break;
    }
    hideMainWindow = false;
    // arguments[0] is the program itself.
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("-autostart")) {
        qDebug() << "App start as auto";
        hideMainWindow = true;
    }
    updateDisplayVersion();
}

void AppAutoRun::setMyAppAutoRun(int isStart)
{
    // Any value is stored, but only 1 and 2 go on to change the registry and autoRunState.
    startConfig().setValue(QString::fromLatin1(startKey), isStart);
    const QString applicationPath = QCoreApplication::applicationFilePath();
    qDebug() << "application_path: " << applicationPath;
    qDebug() << "AUTO_RUN_KEY: " << runAtLogonKey;
    const QString name = QString::fromLatin1(runAtLogonName);
    if (isStart == 1) {
        qDebug() << "App auto start";
        // The quotes keep a path with spaces in one piece, and -autostart must come first after
        // it, because loadStartConfig checks only arguments[1].
        vorn::registry::setRunAtLogonValue(
            name, QLatin1Char('"') + QDir::toNativeSeparators(applicationPath) + QStringLiteral("\" -autostart"));
        autoRunState = true;
    } else if (isStart == 2) {
        qDebug() << "App not auto start";
        vorn::registry::removeRunAtLogonValue(name);
        autoRunState = false;
    }
}

bool AppAutoRun::getHideMainWindow()
{
    return hideMainWindow;
}

void AppAutoRun::setAutoRunState(bool newAutoRunState)
{
    autoRunState = newAutoRunState;
}

// This getter also writes: it replaces the flag, including a value from setAutoRunState, with the
// registry's state and saves the start key.
bool AppAutoRun::getAutoRunState()
{
    syncStartKeyWithRunAtLogon();
    return autoRunState;
}

bool AppAutoRun::getPrivacyLoad()
{
    return privacyLoad;
}

// Turns a start key of 0 into 1 or 2, so the next loadStartConfig no longer sets privacyLoad.
void AppAutoRun::privacyStartButton()
{
    syncStartKeyWithRunAtLogon();
}

void AppAutoRun::syncStartKeyWithRunAtLogon()
{
    // Only the presence of the value counts, not the path or arguments in it.
    autoRunState = vorn::registry::runAtLogonValue(QString::fromLatin1(runAtLogonName)).has_value();
    startConfig().setValue(QString::fromLatin1(startKey), autoRunState ? 1 : 2);
}
