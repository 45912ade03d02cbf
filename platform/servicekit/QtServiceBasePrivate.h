#pragma once
// What the kit keeps for a service object, and the ways it runs: in the
// foreground ("-exec") or as the service that the manager started.

#include "servicekit/QtServiceBase.h"
#include "servicekit/QtServiceController.h"

#include <QList>
#include <QStringList>

#include <vector>

class QtServiceBasePrivate {
public:
    QtServiceBasePrivate(QtServiceBase* service, int argc, char** argv, const QString& name);

    // The program's path, for the manager to run.
    static QString filePath();

    bool install(const QString& account, const QString& password);
    // "-exec": the service's work without the manager, until SIGINT or SIGTERM.
    int runInForeground();
    // The service that the manager started; false when it could not start.
    bool runAsService();

    // Creates the application from args (kept alive as long as the application).
    void createApplicationFromArguments();

    QtServiceBase* const q;
    QString serviceName;
    QString serviceDescription;
    QtServiceBase::ServiceFlags serviceFlags = QtServiceBase::Default;
    QtServiceBase::StartupType startupType = QtServiceBase::AutoStartup;
    std::function<QObject*()> powerEventReceiver;
    QtServiceController controller;
    // The program's arguments, followed by the start arguments of the manager.
    QStringList args;

    static QtServiceBase* instance;

private:
    QList<QByteArray> m_argumentBytes;
    std::vector<char*> m_argumentPointers;
    int m_argumentCount = 0;
};
