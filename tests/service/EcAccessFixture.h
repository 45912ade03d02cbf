#pragma once
// The service's EC access against an in-process simulated EC: a temporary
// installation folder holding the real port library in ./function/, the
// library's in-process back end, a fresh model per test, and virtual time,
// so that the 5 s time-outs pass at once.

#include "support/LogCapture.h"

#include "ec/EcModel.h"
#include "ec/EcObservation.h"
#include "support/TempInstallation.h"
#include "timing/Timing.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorn::service::test {

class EcAccessFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a scenario verb on the model.
    void run(const char* line);
    std::vector<ecsim::PortAccess> portTrace();
    std::vector<ecsim::XdataAccess> xdataTrace();
    // The xdata accesses to one address.
    std::vector<ecsim::XdataAccess> accessesTo(std::uint16_t address);
    ecsim::PortCounters counters();
    void clearObservations();

    vorn::test::TempInstallation installation;
    ecsim::EcModel model;
    vorn::timing::VirtualClock clock;
    vorn::test::LogCapture log;
};

} // namespace vorn::service::test
