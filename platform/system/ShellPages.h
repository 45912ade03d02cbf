#pragma once
// Opening an address with the desktop's handler, as the system's shell
// "open" verb does ("ms-settings:display" and the like).

#include <QString>

namespace vorn::system {

// Started through the process launcher ("xdg-open" here); false when it
// could not be started. Whether the page opens is up to the desktop.
bool openShellPage(const QString& address);

} // namespace vorn::system
