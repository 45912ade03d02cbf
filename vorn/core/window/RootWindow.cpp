#include "core/window/RootWindow.h"

#include <QCoreApplication>
#include <QEvent>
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

void destroyRootObjects(QQmlApplicationEngine& engine)
{
    qDeleteAll(engine.rootObjects());
    // No event loop runs after this: what the windows' teardown left to a
    // later deletion (a pop-up's dimmer) is deleted now, while its engine is.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vorn::core
