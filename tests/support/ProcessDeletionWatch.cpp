/*
 * Filters events for the whole application to catch the deferred delete of a QProcess, so the
 * application object must exist before the watch.
 */
#include "support/ProcessDeletionWatch.h"

#include "support/EventWaits.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>

namespace vorn::test {

ProcessDeletionWatch::ProcessDeletionWatch()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool ProcessDeletionWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::DeferredDelete && qobject_cast<QProcess*>(watched))
        deleted = true;
    return false;
}

bool ProcessDeletionWatch::waitForDeletion()
{
    return waitUntil([this] {
        // processEvents() does not deliver deferred deletes by itself, so each poll sends them
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return deleted;
    });
}

} // namespace vorn::test
