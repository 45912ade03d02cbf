#include "servicekit/ServiceEntry.h"

#include "handoff/ThreadHandOff.h"
#include "scm/ServiceErrors.h"
#include "servicekit/EarlyServiceLog.h"
#include "servicekit/QtServiceBasePrivate.h"
#include "servicekit/QtServiceSysPrivate.h"

#include <QEvent>

using namespace vorn::scm;

namespace {

// The kit's start-up code, beside the manager's controls.
constexpr quint32 startupCode = 256;

int eventFor(quint32 code)
{
    return QEvent::User + int(code);
}

bool isUserCode(quint32 code)
{
    return code >= SERVICE_USER_CONTROL_FIRST && code <= SERVICE_USER_CONTROL_LAST;
}

// Reports the pending state (0: none), has the main thread handle the code's
// event and reports the state it leads to (0: none). The caller holds the mutex.
void handOver(QtServiceSysPrivate& sys, quint32 pendingState, quint32 code, quint32 finalState)
{
    if (pendingState)
        sys.setStatus(pendingState);
    sys.postAndWait(eventFor(code));
    if (finalState)
        sys.setStatus(finalState);
}

void notifyReceiver(QtServiceSysPrivate& sys, const char* slot)
{
    const std::lock_guard<std::mutex> lock(sys.mutex);
    sys.notify(slot);
}

} // namespace

void serviceMain(const QStringList& arguments)
{
    const std::shared_ptr<QtServiceSysPrivate> sys = QtServiceSysPrivate::current();
    if (!sys || !QtServiceBase::instance())
        return;
    sys->service->args.append(arguments);
    // The main thread now makes the application from these arguments and the
    // controller-handler object; wait until it has.
    vorn::handOver(&sys->startSemaphore);
    sys->startSemaphore.release();
    sys->startSemaphore2.acquire();
    vorn::takeOver(&sys->startSemaphore2);

    quint32 error = 0;
    const StatusHandle handle = dispatcher().registerServiceCtrlHandlerEx(
        sys->service->serviceName, serviceControlHandler, nullptr, &error);
    if (!handle) {
        writeEarlyServiceLog(error);
        return;
    }

    const std::lock_guard<std::mutex> lock(sys->mutex);
    sys->statusHandle = handle;
    handOver(*sys, SERVICE_START_PENDING, startupCode, SERVICE_RUNNING);
    sys->reportUnlessStopped();
}

quint32 serviceControlHandler(quint32 control, quint32 eventType, void*, void*)
{
    const std::shared_ptr<QtServiceSysPrivate> sys = QtServiceSysPrivate::current();
    if (!sys)
        return NO_ERROR;

    if (control == SERVICE_CONTROL_POWEREVENT) {
        if (eventType == PBT_APMSUSPEND)
            notifyReceiver(*sys, "prepareForSuspend");
        else if (eventType == PBT_APMRESUMESUSPEND || eventType == PBT_APMRESUMEAUTOMATIC)
            notifyReceiver(*sys, "handleResume");
        return NO_ERROR;
    }
    if (control == SERVICE_CONTROL_SHUTDOWN || control == SERVICE_CONTROL_PRESHUTDOWN)
        notifyReceiver(*sys, "handleShutdown");

    // The status is reported under the mutex, so that it never overtakes the
    // stopped state that the main thread reports when its event loop is over.
    const std::lock_guard<std::mutex> lock(sys->mutex);
    switch (control) {
    case SERVICE_CONTROL_STOP:
        handOver(*sys, SERVICE_STOP_PENDING, control, 0);
        break;
    case SERVICE_CONTROL_PAUSE:
        handOver(*sys, SERVICE_PAUSE_PENDING, control, SERVICE_PAUSED);
        break;
    case SERVICE_CONTROL_CONTINUE:
        handOver(*sys, SERVICE_CONTINUE_PENDING, control, SERVICE_RUNNING);
        break;
    case SERVICE_CONTROL_SHUTDOWN:
        handOver(*sys, 0, SERVICE_CONTROL_STOP, 0);
        break;
    case startupCode:
        handOver(*sys, SERVICE_START_PENDING, control, SERVICE_RUNNING);
        break;
    default:
        if (isUserCode(control))
            handOver(*sys, 0, control, 0);
        break;
    }
    sys->reportUnlessStopped();
    return NO_ERROR;
}
