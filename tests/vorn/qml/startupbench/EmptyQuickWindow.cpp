// The yardstick of bench/startup: an empty Qt Quick window of the control
// centre's size and colour, started the way Vorn is.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1100; height: 700; color: \"#F2F3F4\"; visible: true }\n");
    return engine.rootObjects().isEmpty() ? -1 : QGuiApplication::exec();
}
