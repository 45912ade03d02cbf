// scmd: the stand-in service manager. Runs in the foreground until SIGINT or
// SIGTERM, which it takes as the system's shutdown.
#include "ScmDaemon.h"
#include "ScmdOptions.h"
#include "scm/StopSignals.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    vorn::scm::ScmdOptions options;
    QString message;
    if (!vorn::scm::parseScmdOptions(app.arguments(), &options, &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 2;
    }
    vorn::scm::ScmDaemon daemon(options);
    if (!daemon.open(&message)) {
        std::fprintf(stderr, "scmd: %s\n", qPrintable(message));
        return 1;
    }
    vorn::scm::StopSignals stopSignals;
    QObject::connect(&stopSignals, &vorn::scm::StopSignals::received, &daemon,
                     &vorn::scm::ScmDaemon::shutdown);
    QObject::connect(&daemon, &vorn::scm::ScmDaemon::shutDown, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    daemon.startAutomaticServices();
    return app.exec();
}
