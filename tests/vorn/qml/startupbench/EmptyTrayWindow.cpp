// The yardstick of bench/tray: the empty Qt Quick window of bench/startup
// with a tray icon, hidden by a click into it (as Vorn's close button hides
// Vorn) and shown again by a click on the icon, as Vorn's tray shows Vorn.

#include <QApplication>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QSystemTrayIcon>
#include <QWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { id: window; width: 1100; height: 700; color: \"#F2F3F4\"; visible: true\n"
                    "  MouseArea { anchors.fill: parent; onClicked: window.hide() } }\n");
    if (engine.rootObjects().isEmpty())
        return -1;
    auto* window = qobject_cast<QWindow*>(engine.rootObjects().first());
    QPixmap picture(32, 32);
    picture.fill(Qt::darkCyan);
    QSystemTrayIcon tray{QIcon(picture)};
    QObject::connect(&tray, &QSystemTrayIcon::activated, window, [window](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            window->showNormal();
    });
    tray.show();
    return QApplication::exec();
}
