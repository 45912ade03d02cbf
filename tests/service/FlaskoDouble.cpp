/*
 * Watches the launches made while it lives and records, for each one of Flasko, the settings and
 * image found in the working folder and whether the service was shut out of the EC. The launcher
 * is the last member, so everything its callback uses is built before it and destroyed after it.
 */
#include "FlaskoDouble.h"

#include "service/EcDirverControllerHal.h"

#include "ecmap/EcRegisterMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorn::service::test {

namespace {

std::uint64_t portAccesses(const ecsim::PortCounters& c)
{
    return c.command.reads + c.command.writes + c.data.reads + c.data.writes + c.other.reads
        + c.other.writes;
}

} // namespace

FlaskoDouble::FlaskoDouble(FirmwareUpdateFixture& fixture, const QString& imageFile)
    : m_fixture(fixture)
    , m_imageFile(imageFile)
    , m_program(fixture.installationPath(QStringLiteral("function/EC/Flasko")))
    , m_launcher([this](const vorn::programs::LaunchRequest& request) { observe(request); })
{
}

void FlaskoDouble::observe(const vorn::programs::LaunchRequest& request)
{
    // Launches of other programs are not recorded.
    if (request.program != QLatin1String("./function/EC/Flasko.exe"))
        return;
    FlaskoRun run;
    run.workingDirectory = request.workingDirectory;
    const QDir folder(request.workingDirectory);
    QFile settings(folder.filePath(QStringLiteral("uiset.ini")));
    if (settings.open(QIODevice::ReadOnly))
        run.settings = settings.readAll();
    run.imagePresent = QFileInfo(folder.filePath(m_imageFile)).isFile();

    const std::uint64_t before = portAccesses(m_fixture.portCounters());
    std::uint8_t value = 0;
    const int read = vornDeviceInfos::EcDirverControllerHal::instance()->readXdata(
        vornDeviceInfos::ec::XEC_MCU_LINK_MODEL, &value);
    // Both conditions count: a read that failed only after touching a port would mean that the
    // gate was open.
    run.ecGateClosed = read != 0 && portAccesses(m_fixture.portCounters()) == before;
    m_runs.append(run);
}

} // namespace vorn::service::test
