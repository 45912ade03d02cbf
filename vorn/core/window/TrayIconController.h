#pragma once
// The control centre's icon in the notification area: a small menu with the
// application-update button (check, download, update now) and quit, the
// update badge on the icon, the tooltip while the pointer rests on it, the
// low-battery balloon of the Zuno accessory, the root window's minimise,
// maximise, restore and close operations, and the quit path of the program.

#include <QAction>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

#include <memory>

class ApplicationUpdateClient;
class QMenu;
class QPushButton;
class QQmlApplicationEngine;
class QTimer;

class TrayIconController : public QObject {
    Q_OBJECT

public:
    // updates: the web client's application update (not owned).
    TrayIconController(QQmlApplicationEngine* engine, ApplicationUpdateClient* updates);
    ~TrayIconController() override;

    Q_INVOKABLE void minimizeToTray();
    Q_INVOKABLE void maximizeToTray();
    Q_INVOKABLE void normalToTray();
    // Emits closeApp, then quits the application.
    Q_INVOKABLE void exitApp();

signals:
    void closeApp();
    void showWindows();
    void beginAppUpdating();

public slots:
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void changeText(QString lang);
    void onShowZunoBetteryLow();

private slots:
    void showWin();

private:
    void buildMenu();
    void handleAppUpdateResult(int result);
    void handleAppDownLoadResult(int result);
    void updateTooltip();
    void hideMenuIfLeft();
    // The update button's click: to the check action, or showing the window
    // and raising one of the update signals again so that the pages open
    // their update pop-up.
    void wireCheckClick();
    void wireAnnounceClick(void (ApplicationUpdateClient::*signal)(int));
    void showBadge();

    QSystemTrayIcon* trayIcon = nullptr;
    QQmlApplicationEngine* engine = nullptr;
    QPointer<QMenu> menu;
    QTimer* menuLeaveTimer = nullptr;
    QPoint lastCursorPos;
    QPushButton* updateButton = nullptr;
    QPushButton* quitButton = nullptr;
    std::unique_ptr<QAction> updateAction;
    std::unique_ptr<QAction> quitAction;
    QString language;
    bool hovered = false;
    QTimer* hoverTimer = nullptr;
    ApplicationUpdateClient* updates = nullptr;
};
