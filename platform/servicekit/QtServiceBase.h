#pragma once
// The service kit. A program becomes a service of the service manager by
// deriving from QtService<Application> and returning exec() from main. The
// command line manages the installed service ("-install [account] [password]",
// "-uninstall", "-terminate", "-pause", "-resume", "-command N", "-version",
// "-help") or runs the service in the foreground ("-exec", where SIGINT and
// SIGTERM stop it); without options the program runs as the service that the
// manager started, and when the manager did not start it, the kit asks the
// manager to start the installed service instead.

#include <QByteArray>
#include <QFlags>
#include <QString>

#include <functional>

class QObject;
class QtServiceBasePrivate;
class QtServiceControllerHandler;
class QtServiceSysPrivate;

class QtServiceBase {
public:
    enum MessageType { Success = 0, Error, Warning, Information };

    enum ServiceFlag {
        Default = 0x00,
        CanBeSuspended = 0x01,
        CannotBeStopped = 0x02,
        NeedsStopOnShutdown = 0x04,
    };
    Q_DECLARE_FLAGS(ServiceFlags, ServiceFlag)

    enum StartupType { AutoStartup = 0, ManualStartup };

    QtServiceBase(int argc, char** argv, const QString& name);
    virtual ~QtServiceBase();

    QString serviceName() const;
    QString serviceDescription() const;
    void setServiceDescription(const QString& description);
    ServiceFlags serviceFlags() const;
    void setServiceFlags(ServiceFlags flags);
    StartupType startupType() const;
    void setStartupType(StartupType startupType);

    // Where the manager's power and shutdown notifications go: the slots
    // "prepareForSuspend", "handleResume" and "handleShutdown" of the object
    // that the resolver returns, both run later on the main thread.
    void setPowerEventReceiver(std::function<QObject*()> receiver);

    int exec();

    void logMessage(const QString& message, MessageType type = Success, int id = 0,
                    uint category = 0, const QByteArray& data = QByteArray());

    static QtServiceBase* instance();

protected:
    virtual void start() = 0;
    virtual void stop();
    virtual void pause();
    virtual void resume();
    virtual void processCommand(int code);
    virtual void createApplication(int& argc, char** argv) = 0;
    virtual int executeApplication() = 0;

private:
    friend class QtServiceBasePrivate;
    friend class QtServiceControllerHandler;
    friend class QtServiceSysPrivate;

    QtServiceBase(const QtServiceBase&) = delete;
    QtServiceBase& operator=(const QtServiceBase&) = delete;

    QtServiceBasePrivate* d_ptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QtServiceBase::ServiceFlags)
