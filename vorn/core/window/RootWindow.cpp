#include "core/window/RootWindow.h"

#include <QQmlApplicationEngine>
#include <QWindow>

namespace vorn::core {

QWindow* rootWindow(QQmlApplicationEngine* engine)
{
    if (!engine)
        return nullptr;
    const QList<QObject*> roots = engine->rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QWindow*>(roots.first());
}

} // namespace vorn::core
