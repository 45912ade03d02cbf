/*
 * Holds the public face of a service: its stored settings, its default handlers and the command
 * line that manages it. exec looks at the first argument only and either sends one request through
 * the controller, runs the service in the foreground, or hands over to runAsService. Settings live
 * in the private object and are read from there at install time, so a program sets them before it
 * calls exec. One object at a time is the instance, from its constructor to its destructor.
 */
#include "servicekit/QtServiceBase.h"

#include "scm/ServiceErrors.h"
#include "servicekit/QtServiceBasePrivate.h"
#include "servicekit/QtServiceSysPrivate.h"

#include <cstdio>

namespace {

// Used as a printf format whose one %s takes the program's path, so a percent sign added to the
// help must be doubled.
const char usage[] =
    "\n%s -[i|u|e|t|p|r|c|v|h]\n"
    "\t-i(nstall) [account] [password]\t: Install the service, optionally using given account and password\n"
    "\t-u(ninstall)\t: Uninstall the service.\n"
    "\t-e(xec)\t\t: Run as a regular application. Useful for debugging.\n"
    "\t-t(erminate)\t: Stop the service.\n"
    "\t-p(ause)\t: Pause the service.\n"
    "\t-r(esume)\t: Resume a paused service.\n"
    "\t-c(ommand) num\t: Send command code num to the service.\n"
    "\t-v(ersion)\t: Print version and status information.\n"
    "\t-h(elp)   \t: Show this help\n"
    "\tNo arguments\t: Start the service.\n";

bool isOption(const QString& argument, const char* shortForm, const char* longForm)
{
    return argument == QLatin1String(shortForm) || argument == QLatin1String(longForm);
}

// The array is returned by value: a constData() pointer taken from it directly holds only to the
// end of that statement, which is enough for one printf call. Text needed longer is kept in a
// local, as exec does with the name.
QByteArray text(const QString& s)
{
    return s.toLocal8Bit();
}

} // namespace

QtServiceBase::QtServiceBase(int argc, char** argv, const QString& name)
    : d_ptr(new QtServiceBasePrivate(this, argc, argv, name))
{
    QtServiceBasePrivate::instance = this;
}

QtServiceBase::~QtServiceBase()
{
    delete d_ptr;
    QtServiceBasePrivate::instance = nullptr;
}

QString QtServiceBase::serviceName() const
{
    return d_ptr->serviceName;
}

QString QtServiceBase::serviceDescription() const
{
    return d_ptr->serviceDescription;
}

void QtServiceBase::setServiceDescription(const QString& description)
{
    d_ptr->serviceDescription = description;
}

QtServiceBase::ServiceFlags QtServiceBase::serviceFlags() const
{
    return d_ptr->serviceFlags;
}

void QtServiceBase::setServiceFlags(ServiceFlags flags)
{
    d_ptr->serviceFlags = flags;
    // A running service tells the manager its new accepted controls at once.
    if (const auto sys = QtServiceSysPrivate::current()) {
        // The same mutex guards the making and deleting of the control handler in runAsService, so
        // the flags do not change in the middle of either. Flags set before the run are only
        // stored, since there is no current object yet.
        const std::lock_guard<std::mutex> lock(sys->mutex);
        sys->setServiceFlags(flags);
    }
}

QtServiceBase::StartupType QtServiceBase::startupType() const
{
    return d_ptr->startupType;
}

void QtServiceBase::setStartupType(StartupType startupType)
{
    d_ptr->startupType = startupType;
}

void QtServiceBase::setPowerEventReceiver(std::function<QObject*()> receiver)
{
    d_ptr->powerEventReceiver = std::move(receiver);
}

QtServiceBase* QtServiceBase::instance()
{
    return QtServiceBasePrivate::instance;
}

// Does nothing by default, as do pause, resume and processCommand, so a service overrides only
// what it supports. In the foreground the program still ends, because runInForeground calls quit
// itself after stop.
void QtServiceBase::stop()
{
}

void QtServiceBase::pause()
{
}

void QtServiceBase::resume()
{
}

void QtServiceBase::processCommand(int)
{
}

// The id, category and data are not written anywhere. The message goes through "%s", so a percent
// sign in it is printed and not read as a format.
void QtServiceBase::logMessage(const QString& message, MessageType type, int, uint, const QByteArray&)
{
    const QByteArray line = text(message);
    switch (type) {
    case Error: qCritical("%s", line.constData()); break;
    case Warning: qWarning("%s", line.constData()); break;
    // Success and Information both come here.
    default: qInfo("%s", line.constData()); break;
    }
}

int QtServiceBase::exec()
{
    QtServiceBasePrivate& d = *d_ptr;
    const QByteArray name = text(d.serviceName);
    // Without arguments this is an empty string, which matches no option, so control falls through
    // to runAsService at the end. An unknown option takes the same way.
    const QString option = d.args.value(1);
    if (isOption(option, "-i", "-install")) {
        // Installing twice is not an error: the second call prints the notice and returns 0. Only
        // an attempt that fails gives -1. Uninstalling follows the same rule.
        if (d.controller.isInstalled()) {
            std::fprintf(stderr, "The service %s is already installed\n", name.constData());
        } else if (!d.install(d.args.value(2), d.args.value(3))) {
            std::fprintf(stderr, "The service %s could not be installed\n", name.constData());
            return -1;
        } else {
            std::printf("The service %s has been installed under: %s\n", name.constData(),
                        text(QtServiceBasePrivate::filePath()).constData());
        }
        return 0;
    }
    if (isOption(option, "-u", "-uninstall")) {
        if (!d.controller.isInstalled()) {
            std::fprintf(stderr, "The service %s is not installed\n", name.constData());
        } else if (!d.controller.uninstall()) {
            std::fprintf(stderr, "The service %s could not be uninstalled\n", name.constData());
            return -1;
        } else {
            std::printf("The service %s has been uninstalled.\n", name.constData());
        }
        return 0;
    }
    if (isOption(option, "-v", "-version")) {
        std::printf("The service\n\t%s\n\t%s\n\n", name.constData(), text(d.args.value(0)).constData());
        std::printf("is %s", d.controller.isInstalled() ? "installed" : "not installed");
        std::printf(" and %s\n\n", d.controller.isRunning() ? "running" : "not running");
        return 0;
    }
    if (isOption(option, "-e", "-exec")) {
        // The option is taken out so that the application does not see it: "svc -e -x" reaches it
        // as "svc -x".
        d.args.removeAt(1);
        // -1 comes back when no application could be made; otherwise this is the event loop's exit
        // code.
        const int result = d.runInForeground();
        if (result == -1)
            qWarning("The service could not be executed.");
        return result;
    }
    if (isOption(option, "-t", "-terminate")) {
        // A failed stop shows in the warning and not in the exit code, which is 0 either way.
        if (!d.controller.stop())
            qWarning("The service could not be stopped. %s",
                     text(vorn::scm::errorText(d.controller.error())).constData());
        return 0;
    }
    if (isOption(option, "-p", "-pause")) {
        d.controller.pause();
        return 0;
    }
    if (isOption(option, "-r", "-resume")) {
        d.controller.resume();
        return 0;
    }
    if (isOption(option, "-c", "-command")) {
        d.controller.sendCommand(d.args.value(2).toInt());
        return 0;
    }
    if (isOption(option, "-h", "-help")) {
        std::printf(usage, text(d.args.value(0)).constData());
        return 0;
    }
    // True means either that the service ran to its end or that the manager was asked to start it
    // and agreed. The application's own exit code does not come back here; runAsService passes it
    // to the manager's side.
    if (!d.runAsService()) {
        std::fprintf(stderr, "The service %s could not start\n", name.constData());
        return -4;
    }
    return 0;
}
