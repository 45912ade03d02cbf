#include "core/base/EventWait.h"

#include "core/base/QuitBegun.h"
#include "timing/Timing.h"

#include <QEventLoop>
#include <QTimer>

namespace vorn::core {

bool waitProcessingEvents(int specifiedMs)
{
    // A wait begun inside the handlers at quit would run in full, and its step
    // would follow on the way out.
    if (quitHasBegun())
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
