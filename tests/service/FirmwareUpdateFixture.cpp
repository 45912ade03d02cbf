/*
 * Prepares a temporary installation with update and downloads folders, and lets tests look into
 * the simulated EC. The base fixture's SetUp has to run first, since the folders go into its
 * installation. Reads of the model take its lock and return copies, so results stay valid after
 * the lock is released.
 */
#include "FirmwareUpdateFixture.h"

#include "service/EcDirverReader.h"

#include "ec/InProcessPorts.h"

#include <QDir>
#include <QFileInfo>

namespace vorn::service::test {

void FirmwareUpdateFixture::SetUp()
{
    EcAccessFixture::SetUp();
    for (const char* folder : {"function/EC", "function/MCU", "Downloads"})
        QDir().mkpath(installation.filePath(QString::fromLatin1(folder)));
    installation.writeFile(QStringLiteral("xdg/user-dirs.dirs"),
                           "XDG_DOWNLOAD_DIR=\"" + installation.filePath("Downloads").toUtf8() + "\"\n");
    // This holds for the whole process, hence the unset in TearDown.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(installation.filePath(QStringLiteral("xdg"))));
    vornDeviceInfos::EcDirverReader* reader = vornDeviceInfos::EcDirverReader::instance();
    // The reader is a singleton: a pause left by one test would otherwise block the next.
    reader->pauseEcAccess(false);
    reader->mcuUpdatePaused = false;
    clearObservations();
}

void FirmwareUpdateFixture::TearDown()
{
    qunsetenv("XDG_CONFIG_HOME");
    EcAccessFixture::TearDown();
}

std::uint8_t FirmwareUpdateFixture::registerValue(std::uint16_t address)
{
    const auto lock = ecsim::lockInProcessModel();
    return model.xdata().peek(address);
}

std::vector<std::uint8_t> FirmwareUpdateFixture::updateControlWrites()
{
    const auto lock = ecsim::lockInProcessModel();
    const auto& entries = model.observation().updateControlWrites.entries();
    return {entries.begin(), entries.end()};
}

void FirmwareUpdateFixture::download(const QString& name, const QByteArray& content)
{
    installation.writeFile(QStringLiteral("Downloads/") + name, content);
}

bool FirmwareUpdateFixture::downloaded(const QString& name) const
{
    return QFileInfo::exists(installation.filePath(QStringLiteral("Downloads/") + name));
}

} // namespace vorn::service::test
