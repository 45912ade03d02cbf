#pragma once
// The serial flasher at its place "./function/MCU/": writes to its error
// output on its first failingRuns runs and succeeds afterwards, recording
// each run; notes the update-control register as the EC held it when each
// run started.

#include "FirmwareUpdateFixture.h"
#include "ObservingLauncher.h"

#include "support/StubProgram.h"

#include <cstdint>
#include <vector>

namespace vorn::service::test {

class SerialFlasherDouble {
public:
    SerialFlasherDouble(FirmwareUpdateFixture& fixture, int failingRuns);

    QList<vorn::test::StubRun> runs() const { return m_program.runs(); }
    std::vector<std::uint8_t> updateControlAtRuns() const { return m_updateControl; }

private:
    FirmwareUpdateFixture& m_fixture;
    vorn::test::StubProgram m_program;
    std::vector<std::uint8_t> m_updateControl;
    ObservingLauncher m_launcher;
};

} // namespace vorn::service::test
