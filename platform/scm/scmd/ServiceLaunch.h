#pragma once
// How scmd runs a service's process: the program and arguments from the
// service's command line (no shell, no guessing where an unquoted path with
// blanks ends), the system folder as the working folder, the manager's own
// folder first on the search path (where sc lies), the manager's socket in the
// environment, and the output appended to a log file of the service's.

#include "ScmdOptions.h"
#include "scm/ServiceTypes.h"

#include <QProcessEnvironment>

namespace vorn::scm {

struct LaunchPlan {
    QString program;
    QStringList arguments;
    QString workingDirectory;
    QProcessEnvironment environment;
    QString logFile;
};

// 0, or 2 when the program does not exist, 5 when it cannot be run.
quint32 planLaunch(const ServiceConfig& config, const ScmdOptions& options, LaunchPlan* plan);

// The file that a service's output goes to.
QString serviceLogFile(const ScmdOptions& options, const QString& serviceName);

} // namespace vorn::scm
