/*
 * Gives an engine a small root window, hidden because Window defaults to invisible.
 */
#include "RootWindowFixture.h"

#include <QQmlApplicationEngine>

namespace vorn::test {

void loadRootWindow(QQmlApplicationEngine& engine)
{
    engine.loadData("import QtQuick\nimport QtQuick.Window\nWindow { width: 200; height: 100 }");
}

} // namespace vorn::test
