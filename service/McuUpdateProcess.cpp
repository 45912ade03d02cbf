// The serial flasher's runs of an MCU update.
#include "FirmwareUpdateManager.h"

#include "programs/ProcessLauncher.h"
#include "programs/SerialFlasher.h"

#include <QDebug>
#include <QFileInfo>

namespace vornDeviceInfos {

namespace {

const char* const kSerialFlasher = "./function/MCU/stm32flash.exe";
const char* const kSerialFlasherFolder = "./function/MCU";
constexpr int kMaxRuns = 3;

// The run's error text: empty only when the flasher ran to its end and wrote
// nothing to its error output (its exit code says nothing here).
QString failureOf(const vorn::programs::LaunchResult& run)
{
    if (!run.started)
        return QStringLiteral("not started: ") + run.errorText;
    if (run.crashed)
        return QStringLiteral("crashed: ") + QString::fromLocal8Bit(run.standardError);
    return QString::fromLocal8Bit(run.standardError);
}

// At most three runs; 0 when one of them succeeds, else -1.
int flashWithRetries(const QString& image, bool localFile)
{
    if (localFile) {
        const QFileInfo info(image);
        qDebug().nospace() << "[MCU][LocalFile] fullPath=" << info.absoluteFilePath()
                           << " dir=" << info.absolutePath() << " name=" << info.fileName();
    }
    // Only the service's own flasher runs, from its own folder.
    const QStringList arguments = vorn::programs::serialFlasherArguments(image);
    QString firstError;
    for (int run = 1; run <= kMaxRuns; ++run) {
        qDebug() << "stm32flash arguments:" << arguments;
        const vorn::programs::LaunchResult result = vorn::programs::launcher().run(
            {QString::fromLatin1(kSerialFlasher), arguments, QString::fromLatin1(kSerialFlasherFolder), {}}, -1);
        qDebug() << "Command output:" << QString::fromLocal8Bit(result.standardOutput);
        const QString error = failureOf(result);
        if (error.isEmpty()) {
            qDebug() << "mcuUpdateProcess successfully";
            return 0;
        }
        qWarning() << "mcuUpdateProcess failed. Error message: " << error;
        if (firstError.isEmpty())
            firstError = error;
        else
            qWarning() << "mcuUpdateProcess failed again. Error message: " << firstError;
        if (run < kMaxRuns)
            qDebug() << "Retrying...";
    }
    qWarning() << "mcuUpdateProcess failed 3 times. Sending notification...";
    return -1;
}

} // namespace

int FirmwareUpdateManager::mcuUpdateProcess(const QString& image, bool localFile)
{
    qDebug() << "mcuUpdateProcess Enter |";
    const int result = flashWithRetries(image, localFile);
    qDebug() << "mcuUpdateProcess Leave |";
    return result;
}

} // namespace vornDeviceInfos
