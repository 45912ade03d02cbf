#include "servicekit/ServiceEntry.h"

#include "scm/ServiceErrors.h"
#include "servicekit/EarlyServiceLog.h"
#include "servicekit/QtServiceBasePrivate.h"
#include "servicekit/QtServiceSysPrivate.h"

#include <QEvent>
#include <QMutexLocker>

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

void notifyReceiver(QtServiceSysPrivate& sys, const char* slot)
{
    QMutexLocker lock(&sys.mutex);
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
    sys->startSemaphore.release();
    sys->startSemaphore2.acquire();

    quint32 error = 0;
    const StatusHandle handle = dispatcher().registerServiceCtrlHandlerEx(
        sys->service->serviceName, serviceControlHandler, nullptr, &error);
    if (!handle) {
        writeEarlyServiceLog(error);
        return;
    }

    QMutexLocker lock(&sys->mutex);
    sys->statusHandle = handle;
    sys->setStatus(SERVICE_START_PENDING);
    sys->postAndWait(eventFor(startupCode));
    sys->setStatus(SERVICE_RUNNING);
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
    QMutexLocker lock(&sys->mutex);
    switch (control) {
    case SERVICE_CONTROL_STOP:
        sys->setStatus(SERVICE_STOP_PENDING);
        sys->postAndWait(eventFor(control));
        break;
    case SERVICE_CONTROL_PAUSE:
        sys->setStatus(SERVICE_PAUSE_PENDING);
        sys->postAndWait(eventFor(control));
        sys->setStatus(SERVICE_PAUSED);
        break;
    case SERVICE_CONTROL_CONTINUE:
        sys->setStatus(SERVICE_CONTINUE_PENDING);
        sys->postAndWait(eventFor(control));
        sys->setStatus(SERVICE_RUNNING);
        break;
    case SERVICE_CONTROL_SHUTDOWN:
        sys->postAndWait(eventFor(SERVICE_CONTROL_STOP));
        break;
    case startupCode:
        sys->setStatus(SERVICE_START_PENDING);
        sys->postAndWait(eventFor(control));
        sys->setStatus(SERVICE_RUNNING);
        break;
    default:
        if (isUserCode(control))
            sys->postAndWait(eventFor(control));
        break;
    }
    sys->reportUnlessStopped();
    return NO_ERROR;
}
