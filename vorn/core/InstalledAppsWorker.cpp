/*
 * Collects the installed apps synchronously and delivers the result by signal.
 */
#include "core/InstalledAppsWorker.h"

#include "core/InstalledApps.h"

void InstalledAppsWorker::doWork()
{
    emit resultReady(vorn::core::getInstalledApps());
}
