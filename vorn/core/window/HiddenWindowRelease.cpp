#include "core/window/HiddenWindowRelease.h"

#include <QFile>
#include <QPixmapCache>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace vorn::core {

namespace {

// The freed heap stays with the allocator's arenas, the render thread's
// among them, until it is trimmed.
void giveBackFreeHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The pages of code and constants that the program read from its files (the
// graphics driver's compiler the largest) leave its working set, as a
// minimised program's do on Windows: the kernel drops those that no other
// process maps and reads them again from their files when they are next
// used. Writable mappings keep their pages.
void trimWorkingSet()
{
#if defined(Q_OS_LINUX) && defined(MADV_PAGEOUT)
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    // "start-end perms offset device inode path"
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || !fields[5].startsWith('/') || fields[1].contains('w'))
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        const quintptr start = range.value(0).toULongLong(nullptr, 16);
        const quintptr end = range.value(1).toULongLong(nullptr, 16);
        if (end > start)
            madvise(reinterpret_cast<void*>(start), end - start, MADV_PAGEOUT);
    }
#endif
}

void releaseHidden(QQuickWindow* window)
{
    // The threaded render loop has already let go at the hide; the others
    // release their caches here.
    window->releaseResources();
    QPixmapCache::clear();
    if (QQmlEngine* engine = qmlEngine(window)) {
        engine->collectGarbage();
        engine->trimComponentCache();
    }
    giveBackFreeHeap();
    trimWorkingSet();
}

} // namespace

void releaseWhileHidden(QQuickWindow* window)
{
    window->setPersistentSceneGraph(false);
    window->setPersistentGraphics(false);
    QObject::connect(window, &QWindow::visibleChanged, window, [window](bool visible) {
        // After the hide's own work, once the render thread has ended.
        if (!visible)
            QTimer::singleShot(0, window, [window] {
                if (!window->isVisible())
                    releaseHidden(window);
            });
    });
}

} // namespace vorn::core
