/*
 * Runs the service manager's query tool under a time limit and searches what it printed.
 */
#include "ServiceSelfCheck.h"

#include "ServiceTiming.h"
#include "programs/ProcessLauncher.h"
#include "timing/Timing.h"

namespace vornDeviceInfos {

bool isServiceRunning(const QString& serviceName)
{
    vorn::programs::LaunchRequest request;
    request.program = QStringLiteral("sc");
    request.arguments = QStringList{QStringLiteral("query"), serviceName};
    const vorn::programs::LaunchResult result =
        vorn::programs::launcher().run(request, vorn::timing::scaled(timing::serviceSelfCheckLimitMs));
    // Only the printed text decides, not how the run ended, so a run without output gives false.
    return QString::fromLocal8Bit(result.standardOutput).contains(QLatin1String("RUNNING"));
}

} // namespace vornDeviceInfos
