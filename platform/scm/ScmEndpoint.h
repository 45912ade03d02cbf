#pragma once
// Where scmd listens, and how a process that scmd started finds its way back.
// The socket is an installation setting ("scm_socket", VORN_SCM_SOCKET) so
// that tests and staged runs use a manager of their own.

#include <QString>

namespace vorn::scm {

QString scmSocketPath();

// Where the manager keeps its state ("scm_state_dir", VORN_SCM_STATE_DIR).
QString scmStateDirectory();
// The platform's system folder, which services start in and keep their files
// in ("scm_system_dir", VORN_SCM_SYSTEM_DIR; by default below the state folder).
QString systemDirectory();

// Set by scmd in the environment of a service's process: the one-time token
// that lets the process connect as that service.
inline constexpr char dispatchTokenVariable[] = "VORN_SCM_DISPATCH_TOKEN";

} // namespace vorn::scm
