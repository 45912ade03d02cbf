/*
 * Puts a simulated EC behind the real port library for the length of one test. SetUp copies the
 * library into the installation folder before the access layer is first asked for, then registers
 * the fixture's clock and model as process-wide hooks, which TearDown removes again. In between, a
 * test scripts the model through run(), calls the service code, and reads what reached the EC from
 * the trace functions. Those take the in-process model lock and return copies.
 */
#include "EcAccessFixture.h"

#include "service/EcDirverControllerHal.h"

#include "ec/InProcessPorts.h"
#include "ec/ScenarioVerbs.h"

#include <QDir>
#include <QFile>

namespace vorn::service::test {

void EcAccessFixture::SetUp()
{
    // The access layer loads (and reloads) the library from the working folder.
    QDir().mkpath(installation.filePath(QStringLiteral("function")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(INPOUT_LIBRARY),
                            installation.filePath(QStringLiteral("function/libinpoutx64.so"))));
    ASSERT_EQ(qgetenv("VORN_PORTIO"), "inprocess");
    vorn::timing::setClock(&clock);
    ecsim::setInProcessModel(&model);
    // The access layer is a singleton that outlives a test, so a gate left closed by an earlier
    // test would make the accesses here return -1.
    vornDeviceInfos::EcDirverControllerHal::instance()->setEcAccessClosed(false);
    clearObservations();
    log.clear();
}

void EcAccessFixture::TearDown()
{
    // Both hooks point at fixture members, so they are withdrawn before those members are
    // destroyed.
    ecsim::setInProcessModel(nullptr);
    vorn::timing::setClock(nullptr);
}

void EcAccessFixture::run(const char* line)
{
    const auto lock = ecsim::lockInProcessModel();
    ASSERT_TRUE(ecsim::runVerb(model, line).ok) << line;
}

std::vector<ecsim::PortAccess> EcAccessFixture::portTrace()
{
    const auto lock = ecsim::lockInProcessModel();
    // A reference into the live model, so the copy below has to be made while the lock is held.
    const auto& entries = model.observation().ports.entries();
    return {entries.begin(), entries.end()};
}

std::vector<ecsim::XdataAccess> EcAccessFixture::xdataTrace()
{
    const auto lock = ecsim::lockInProcessModel();
    const auto& entries = model.observation().xdata.entries();
    return {entries.begin(), entries.end()};
}

std::vector<ecsim::XdataAccess> EcAccessFixture::accessesTo(std::uint16_t address)
{
    std::vector<ecsim::XdataAccess> found;
    for (const ecsim::XdataAccess& access : xdataTrace()) {
        if (access.address == address)
            found.push_back(access);
    }
    return found;
}

ecsim::PortCounters EcAccessFixture::counters()
{
    const auto lock = ecsim::lockInProcessModel();
    return model.observation().counters;
}

void EcAccessFixture::clearObservations()
{
    const auto lock = ecsim::lockInProcessModel();
    model.observation().clear();
}

} // namespace vorn::service::test
