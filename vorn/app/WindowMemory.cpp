#include "WindowMemory.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// A pause in the frames as long as this: the showing, and what its pages
// loaded after it, have been drawn.
constexpr int settledMs = 500;

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

void sizeTextureAtlas()
{
    // A setting of the user's own stands.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH"))
        qputenv("QSG_ATLAS_WIDTH", "512");
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT"))
        qputenv("QSG_ATLAS_HEIGHT", "512");
}

void returnFreedMemoryWhenSettled(QQmlApplicationEngine& engine)
{
    for (QObject* root : engine.rootObjects()) {
        auto* window = qobject_cast<QQuickWindow*>(root);
        if (!window)
            continue;
        auto* settled = new QTimer(window);
        settled->setSingleShot(true);
        settled->setInterval(settledMs);
        QObject::connect(settled, &QTimer::timeout, window, &returnFreedMemory);
        // Each frame puts the moment off; the timer is the GUI thread's, as
        // the render loop's frameSwapped may come from the render thread.
        QObject::connect(window, &QQuickWindow::frameSwapped, settled, qOverload<>(&QTimer::start),
                         Qt::QueuedConnection);
        QObject::connect(window, &QWindow::visibleChanged, settled, qOverload<>(&QTimer::start));
        settled->start();
    }
}
