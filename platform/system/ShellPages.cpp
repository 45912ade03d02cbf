/*
 * Hands the address to xdg-open as a single argument, detached, without waiting for it.
 */
#include "system/ShellPages.h"

#include "programs/ProcessLauncher.h"

namespace vorn::system {

bool openShellPage(const QString& address)
{
    return vorn::programs::launcher().startDetached({QStringLiteral("xdg-open"), {address}, {}, {}});
}

} // namespace vorn::system
