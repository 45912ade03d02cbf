/*
 * The scan runs to its end inside one slot call, and its list leaves as a signal.
 */
#include "core/installedapps/InstalledAppsWorker.h"

#include "core/installedapps/InstalledApps.h"

void InstalledAppsWorker::doWork()
{
    emit resultReady(vorn::core::getInstalledApps());
}
