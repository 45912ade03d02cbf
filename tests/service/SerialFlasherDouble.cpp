/*
 * Scripts a stub program to fail a given number of times and then succeed, and samples one EC
 * register whenever the flasher is launched.
 */
#include "SerialFlasherDouble.h"

#include "ecmap/EcRegisterMap.h"

namespace vorn::service::test {

namespace {

QList<vorn::test::StubBehaviour> behaviours(int failingRuns)
{
    // With failingRuns 2 the list holds two failures and then the success; with 0 only the
    // success.
    QList<vorn::test::StubBehaviour> list(failingRuns,
                                          vorn::test::StubBehaviour{"", "Failed to init device.\n", 1, 0});
    list.append(vorn::test::StubBehaviour{"Wrote and verified address 0x08000000 (100.00%) Done.\n", "", 0, 0});
    return list;
}

} // namespace

SerialFlasherDouble::SerialFlasherDouble(FirmwareUpdateFixture& fixture, int failingRuns)
    : m_fixture(fixture)
    , m_program(fixture.installationPath(QStringLiteral("function/MCU/stm32flash")), behaviours(failingRuns))
    , m_launcher([this](const vorn::programs::LaunchRequest& request) {
        // A launch of any other program adds no sample.
        if (request.program == QLatin1String("./function/MCU/stm32flash.exe"))
            m_updateControl.push_back(m_fixture.registerValue(vornDeviceInfos::ec::XEC_MCU_UPDATE_CTRL));
    })
{
}

} // namespace vorn::service::test
