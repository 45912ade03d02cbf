#pragma once
// The notice in the lower right corner of the primary screen that a dock or
// a graphics dock has been attached: shown a second after the attachment is
// reported, closed five seconds later, with a button that brings the control
// centre forward on the accessory's page. After a restart for the graphics
// card or for a graphics-dock firmware update, "./restartGpuFlag.ini"
// suppresses the first notice. The object itself is a widget that is never
// shown.

#include "core/window/AccessoryPopup.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class QQmlApplicationEngine;
class QScreen;
class QTimer;

namespace vorn::core {
class AccessoryTypeSource;
}

class AccessoryConnectWindow : public QWidget {
    Q_OBJECT

public:
    // accessory: the pipe client's accessory type (not owned). The start-up
    // connects the pipe client's popUpShow to accessoryBehavior.
    AccessoryConnectWindow(QQmlApplicationEngine* engine, vorn::core::AccessoryTypeSource* accessory);
    ~AccessoryConnectWindow() override;

signals:
    void toDockAccesssory();
    void toGpuAccessory();

public slots:
    // 1 dock, 2 first graphics dock, 5 second graphics dock; anything else
    // cancels a pending notice.
    void accessoryBehavior(int popUpId);
    void restoreWindow();
    void changeExpanderText(QString lang);
    void onScreenAdded(QScreen* screen);
    void onScreenRemoved(QScreen* screen);
    void onScreenGeometryChanged(QRect geometry);
    void onScreenDpiChanged(double dpi);

private slots:
    void checkScreenStatus();

private:
    void startCheck();
    void checkScreen();
    void placePopups();
    void showPopup(QWidget* popup);
    bool isGraphicsType(const QString& type) const;
    QString accessoryType() const;

    QTimer* checkTimer = nullptr;
    QTimer* hideTimer = nullptr;
    std::unique_ptr<QWidget> dockPopup;
    std::unique_ptr<QWidget> graphicsPopup;
    QQmlApplicationEngine* engine = nullptr;
    QLabel* dockTextLabel = nullptr;
    QLabel* graphicsTextLabel = nullptr;
    bool connected = false;
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
    vorn::core::AccessoryTypeSource* accessory = nullptr;
};
