#pragma once
// The commands of sc, each run against the service manager's interface and
// printing what the service manager's tool prints. The exit code is 0 or the
// error (1 when the error does not fit an exit code).

#include <QStringList>
#include <QTextStream>

namespace vorn::scm {

class ServiceManager;

// arguments without the program name: COMMAND NAME [...].
int runScCommand(ServiceManager& manager, const QStringList& arguments, QTextStream& out);

} // namespace vorn::scm
