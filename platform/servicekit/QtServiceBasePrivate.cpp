/*
 * Carries out what exec decides: registering the service, running it in the foreground, or running
 * it under the manager. Under the manager two threads work together: a detached one blocks in the
 * dispatcher, while the main thread makes the application and runs its event loop. startSemaphore
 * tells the main thread to go on, startSemaphore2 tells the other side that the application and
 * handler are set up, and the mutex guards the handler. The shared objects are held by shared
 * pointers, because the dispatcher's thread may outlast the run.
 */
#include "servicekit/QtServiceBasePrivate.h"

#include "handoff/ThreadHandOff.h"
#include "scm/ServiceErrors.h"
#include "scm/ServiceManager.h"
#include "scm/StopSignals.h"
#include "servicekit/QtServiceControllerHandler.h"
#include "servicekit/QtServiceSysPrivate.h"
#include "servicekit/ServiceEntry.h"
#include "servicekit/ServiceKitTiming.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <thread>

using namespace vorn::scm;

QtServiceBase* QtServiceBasePrivate::instance = nullptr;

namespace {

// What the dispatcher's thread leaves behind; it may outlive the run when the
// dispatcher does not end in time.
struct DispatcherEnd {
    QSemaphore ended;
    quint32 result = NO_ERROR;
};

} // namespace

QtServiceBasePrivate::QtServiceBasePrivate(QtServiceBase* service, int argc, char** argv,
                                           const QString& name)
    : q(service)
    , serviceName(name)
    , controller(name)
{
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
}

QString QtServiceBasePrivate::filePath()
{
    // Gives the real path of the running program, whatever argv[0] or the current folder is;
    // symbolic links are resolved.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

bool QtServiceBasePrivate::install(const QString& account, const QString&)
{
    // The password is not passed on: services run under the manager's own
    // account, and no password is kept anywhere.
    ServiceConfig config;
    config.serviceName = serviceName;
    config.displayName = serviceName;
    config.serviceType = SERVICE_WIN32_OWN_PROCESS;
    config.startType = startupType == QtServiceBase::AutoStartup ? SERVICE_AUTO_START : SERVICE_DEMAND_START;
    config.errorControl = SERVICE_ERROR_NORMAL;
    // The quotes keep a path with blanks in one piece when the manager splits the command line.
    config.binaryPathName = QLatin1Char('"') + filePath() + QLatin1Char('"');
    config.serviceStartName = account;
    quint32 error = manager().openManager(Access::All);
    if (!error)
        error = manager().createService(config);
    if (error) {
        q->logMessage(QStringLiteral("%1: %2").arg(error).arg(errorText(error)), QtServiceBase::Error);
        return false;
    }
    // The result is not looked at: a service without its description still counts as installed.
    manager().changeServiceDescription(serviceName, serviceDescription);
    return true;
}

void QtServiceBasePrivate::createApplicationFromArguments()
{
    // Bytes, pointers and count are members because QCoreApplication goes on using argc and argv,
    // which must stay valid as long as it lives.
    m_argumentBytes.clear();
    for (const QString& a : std::as_const(args))
        m_argumentBytes.append(a.toLocal8Bit());
    m_argumentPointers.clear();
    for (QByteArray& bytes : m_argumentBytes)
        m_argumentPointers.push_back(bytes.data());
    // argv ends with a null pointer that the count leaves out: "svc -x" gives three pointers and a
    // count of 2.
    m_argumentPointers.push_back(nullptr);
    m_argumentCount = int(m_argumentBytes.size());
    q->createApplication(m_argumentCount, m_argumentPointers.data());
}

int QtServiceBasePrivate::runInForeground()
{
    createApplicationFromArguments();
    if (!QCoreApplication::instance())
        return -1;
    vorn::scm::StopSignals stopSignals;
    QObject::connect(&stopSignals, &vorn::scm::StopSignals::received, &stopSignals, [this] {
        q->stop();
        QCoreApplication::quit();
    });
    // Runs start() once the event loop is going; a quit() called from start() before that would
    // have no effect.
    QTimer::singleShot(0, &stopSignals, [this] { q->start(); });
    return q->executeApplication();
}

bool QtServiceBasePrivate::runAsService()
{
    const auto sys = std::make_shared<QtServiceSysPrivate>(this);
    QtServiceSysPrivate::setCurrent(sys);

    // The dispatcher blocks while the service runs, so it gets a thread of
    // its own and the main thread is free for the application's event loop.
    const auto end = std::make_shared<DispatcherEnd>();
    std::thread([sys, end, name = serviceName] {
        end->result = dispatcher().startServiceCtrlDispatcher(name, serviceMain);
        const bool failed = end->result != NO_ERROR;
        // Semaphores hand over out of ThreadSanitizer's sight: told to it.
        vorn::handOver(end.get());
        end->ended.release();
        // A dispatcher that could not serve wakes the main thread, which then
        // finds it ended.
        if (failed)
            sys->startSemaphore.release();
    }).detach();

    const bool entered = sys->startSemaphore.tryAcquire(
        1, vorn::timing::scaled(vorn::servicekit::timing::serviceMainWaitMs));
    vorn::takeOver(&sys->startSemaphore);
    vorn::takeOver(end.get());
    // Three outcomes: no wake-up in time gives the timeout error, a wake-up from a dispatcher that
    // has ended gives its result, and otherwise the service goes on. The thread releases ended
    // before startSemaphore, so a failure is visible here by the time it wakes this thread.
    if (!entered || end->ended.available() > 0) {
        QtServiceSysPrivate::setCurrent(nullptr);
        const quint32 error = entered ? end->result : ERROR_SERVICE_REQUEST_TIMEOUT;
        if (error == ERROR_FAILED_SERVICE_CONTROLLER_CONNECT)
            return controller.start();
        q->logMessage(QStringLiteral("The Service failed to start [%1]").arg(errorText(error)),
                      QtServiceBase::Error);
        return false;
    }

    createApplicationFromArguments();
    {
        // The handler is made on the main thread, after the application. Without an application it
        // stays null and the exit code is -1.
        const std::lock_guard<std::mutex> lock(sys->mutex);
        if (QCoreApplication::instance())
            sys->controllerHandler = new QtServiceControllerHandler(sys.get());
    }
    vorn::handOver(&sys->startSemaphore2);
    // Released with or without a handler, so that a waiter is not left blocked when no application
    // could be made.
    sys->startSemaphore2.release();
    const int exitCode = sys->controllerHandler ? q->executeApplication() : -1;
    {
        const std::lock_guard<std::mutex> lock(sys->mutex);
        // The exit code is handed over before the handler goes, and both happen under one lock, so
        // another thread that takes the mutex finds either a live handler or null.
        sys->finish(exitCode);
        delete sys->controllerHandler;
        sys->controllerHandler = nullptr;
    }
    // The wait has a limit so that a stuck dispatcher cannot keep the program from ending; its
    // result is not needed any more.
    end->ended.tryAcquire(1, vorn::timing::scaled(vorn::servicekit::timing::dispatcherEndWaitMs));
    QtServiceSysPrivate::setCurrent(nullptr);
    return true;
}
