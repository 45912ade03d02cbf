#include "core/startup/ResourceUnpacking.h"

#include "core/base/VornTiming.h"
#include "programs/ProcessLauncher.h"
#include "timing/Timing.h"

#include <QDebug>

namespace vorn::core {

namespace {

// Extracts with overwriting; the results are only logged. A run still going
// after its wait is left to finish: killed, it would leave the file it was
// writing cut short, the damage the unpacking is there to mend.
void unpack(const QStringList& arguments, const QString& workingDirectory, const char* successLog,
            const char* failureLog)
{
    vorn::programs::LaunchRequest request{QStringLiteral("./7z/7z.exe"), arguments, workingDirectory, {}};
    request.leaveRunningAtTimeout = true;
    const vorn::programs::LaunchResult result = vorn::programs::launcher().run(request, timing::unpackRunWaitMs);
    vorn::timing::sleep(timing::unpackSettleMs);
    if (result.finished && !result.crashed && result.exitCode == 0)
        qDebug() << successLog;
    else
        qWarning() << failureLog << result.exitCode;
}

} // namespace

void restoreQmlBackup()
{
    unpack({QStringLiteral("x"), QStringLiteral("./qml_backup.7z"), QStringLiteral("-o."), QStringLiteral("-aoa")},
           {}, "Qml backup resource decompress succeeded.",
           "Qml backup resource decompress failed with error code");
}

void restoreIconBackup()
{
    unpack({QStringLiteral("x"), QStringLiteral("../function/icon.7z"), QStringLiteral("-o../function/"),
            QStringLiteral("-aoa")},
           QStringLiteral("./7z"), "Icon backup resource decompress succeeded.",
           "Icon backup resource decompress failed with error code");
}

} // namespace vorn::core
