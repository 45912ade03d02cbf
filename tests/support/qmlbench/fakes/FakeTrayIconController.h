#pragma once
// Stand-in for the tray controller (trayIconController): every call is
// recorded and answered from the bench's table; tests emit the signals
// themselves.

#include "qmlbench/RecordingObject.h"

class FakeTrayIconController : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

    Q_INVOKABLE void minimizeToTray() { record(__func__, {}); }
    Q_INVOKABLE void maximizeToTray() { record(__func__, {}); }
    Q_INVOKABLE void normalToTray() { record(__func__, {}); }
    Q_INVOKABLE void exitApp() { record(__func__, {}); }

signals:
    void closeApp();
    void showWindows();
    void beginAppUpdating();
};
