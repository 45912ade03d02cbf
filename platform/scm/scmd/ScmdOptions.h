#pragma once
// Where scmd keeps its service database and the services' output, where it
// listens, and the folder its services start in (the system folder of the
// platform it stands in for). Each comes from the command line, else from the
// installation settings (VORN_SCM_STATE_DIR, VORN_SCM_SOCKET,
// VORN_SCM_SYSTEM_DIR), else from the default.

#include <QString>
#include <QStringList>

namespace vorn::scm {

struct ScmdOptions {
    QString stateDirectory;
    QString socketPath;
    QString systemDirectory;
};

// false with the message to show when the command line is not understood;
// "--help" also gives false, with the usage as the message.
bool parseScmdOptions(const QStringList& arguments, ScmdOptions* options, QString* message);

} // namespace vorn::scm
