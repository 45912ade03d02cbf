#pragma once
// What the control centre decides about itself at start and what the user
// decides about starting at logon: the run-at-logon value and "-autostart",
// the first start ("start" of "./start_config.ini"), the run mode, the
// operating system, the device service (created when missing, started when
// not running) and the version of the uninstall entry (appAutoRun).

#include <QObject>
#include <QString>
#include <QStringList>

class AppAutoRun : public QObject {
    Q_OBJECT

public:
    static AppAutoRun* instance();

    // True when a user profile exists (user mode), false in factory mode.
    bool detectRunMode();
    void detectSystemType();
    void installAndStartService();
    // The start key and the command line, then updateDisplayVersion.
    void loadStartConfig(const QStringList& arguments);
    void updateDisplayVersion();
    bool setUninstallDisplayVersion(const QString& displayName, const QString& version);

public slots:
    void setMyAppAutoRun(int isStart);
    bool getHideMainWindow();
    void setAutoRunState(bool newAutoRunState);
    bool getAutoRunState();
    bool getPrivacyLoad();
    void privacyStartButton();

private:
    AppAutoRun();
    // Brings the start key in line with the run-at-logon value.
    void syncStartKeyWithRunAtLogon();

    bool hideMainWindow = false;
    bool autoRunState = false;
    bool privacyLoad = false;
    const QStringList ignoredProfileNames;
};
