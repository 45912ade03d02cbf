#include "core/base/EventWait.h"

#include "timing/Timing.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>

namespace vorn::core {

namespace {

// Set once the application's event loop has ended: the quit handlers still
// process events, and a wait begun inside them would otherwise run in full
// (the quit no longer ends new loops) and its step would follow on the way out.
std::atomic<bool> quitting{false};

void watchQuit()
{
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { quitting = true; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchQuit)

bool quitBegun()
{
    return quitting;
}

bool waitProcessingEvents(int specifiedMs)
{
    if (quitting)
        return false;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    bool elapsed = false;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        elapsed = true;
        loop.quit();
    });
    deadline.start(vorn::timing::scaled(specifiedMs));
    // QCoreApplication::exit() ends every running loop, this one included.
    loop.exec();
    return elapsed;
}

} // namespace vorn::core
