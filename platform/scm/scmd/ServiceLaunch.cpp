/*
 * Turns a service's configuration into a complete plan for its process, without starting anything.
 * planLaunch splits the command line, passes it through platformCommand and checks the program on
 * disk before it writes to the plan, so an error leaves the caller's plan untouched. The log path
 * is built from the service name alone and needs no launch.
 */
#include "ServiceLaunch.h"

#include "programs/ProgramNames.h"
#include "scm/ServiceErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace vorn::scm {

namespace {

// Service names may hold any character but the two slashes; a file name of
// the log may not.
QString fileNameFor(const QString& serviceName)
{
    // Letters of any script, digits, '-' and '.' stay; "Vorn Sync#2" becomes "Vorn_Sync_2".
    QString name;
    for (const QChar c : serviceName)
        name.append(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('.')
                        ? c
                        : QLatin1Char('_'));
    return name;
}

} // namespace

QString serviceLogFile(const ScmdOptions& options, const QString& serviceName)
{
    return options.stateDirectory + QStringLiteral("/log/") + fileNameFor(serviceName)
         + QStringLiteral(".log");
}

quint32 planLaunch(const ServiceConfig& config, const ScmdOptions& options, LaunchPlan* plan)
{
    const QStringList parts = QProcess::splitCommand(config.binaryPathName);
    if (parts.isEmpty())
        return ERROR_FILE_NOT_FOUND;
    const vorn::programs::Command command = vorn::programs::platformCommand(parts.first(), parts.mid(1));
    // An absolute program path stays as it is; a relative one is looked up in the system folder,
    // not in scmd's current folder.
    const QFileInfo program(QDir(options.systemDirectory).absoluteFilePath(command.program));
    if (!program.isFile())
        return ERROR_FILE_NOT_FOUND;
    if (!program.isExecutable())
        return ERROR_ACCESS_DENIED;

    plan->program = program.absoluteFilePath();
    plan->arguments = command.arguments;
    plan->workingDirectory = options.systemDirectory;
    plan->logFile = serviceLogFile(options, config.serviceName);
    plan->environment = QProcessEnvironment::systemEnvironment();
    plan->environment.insert(QStringLiteral("VORN_SCM_SOCKET"), options.socketPath);
    const QString path = plan->environment.value(QStringLiteral("PATH"));
    // With PATH empty no colon is added, since an empty entry would mean the current folder.
    plan->environment.insert(QStringLiteral("PATH"),
                             QCoreApplication::applicationDirPath()
                                 + (path.isEmpty() ? QString() : QLatin1Char(':') + path));
    return NO_ERROR;
}

} // namespace vorn::scm
