// The EEPROM window with the service's read and write sequences: the shipped
// contents, busy for a number of status reads, and error results.
#include "HostSequence.h"

#include "ec/EcModel.h"
#include "ec/ScenarioVerbs.h"
#include "ecmap/EcRegisterMap.h"

#include <gtest/gtest.h>

using namespace vorn::ecsim;
namespace ec = vornDeviceInfos::ec;

namespace {

// Drives the EEPROM registers of an EcModel through HostSequence and checks the host's result
// against what the model holds or has logged. Verbs set the faults before the host acts. The
// counter here goes through the xdata log for reads of the status register, so the host's polling
// limit becomes a number to compare. Each model is fresh, so no fault or log entry carries over
// from one case to the next.
std::uint64_t statusReads(const EcModel& model)
{
    std::uint64_t count = 0;
    for (const XdataAccess& access : model.observation().xdata.entries())
        count += !access.write && access.address == ec::eep_status;
    return count;
}

} // namespace

TEST(EepromWindow, ShippedContentsAndWritesThatStay)
{
    EcModel model;
    test::HostSequence host(model);
    EXPECT_EQ(host.readEeprom(ec::EEP_SMART_CHARGING), ec::SMART_CHARGING_ON);
    EXPECT_EQ(host.readEeprom(0x0000), 0xFF);
    EXPECT_EQ(host.readEeprom(0xFFFF), 0xFF);
    EXPECT_EQ(host.writeEeprom(ec::EEP_SMART_CHARGING, ec::SMART_CHARGING_OFF), 0);
    EXPECT_EQ(host.writeEeprom(0x1234, 0x5A), 0);
    EXPECT_EQ(host.readEeprom(ec::EEP_SMART_CHARGING), ec::SMART_CHARGING_OFF);
    EXPECT_EQ(host.readEeprom(0x1234), 0x5A);
    // Looks into the chip past the window, so the check does not rest on the host's own read path.
    EXPECT_EQ(model.xdata().eeprom().byteAt(0x1234), 0x5A);
    EXPECT_EQ(model.observation().errors.total(), 0u);
}

TEST(EepromWindow, BusyForTheConfiguredStatusReads)
{
    struct Case { const char* knob; bool write; int result; std::uint64_t statusReads; };
    // With 10 busy reads the eleventh finds the EEPROM ready; with 11 a read has used up its 1 +
    // 10 and gives -1. A write has 2 + 10, so after 11 busy reads it still succeeds on the
    // twelfth.
    const Case cases[] = {
        {"eeprom-busy 0", false, 0x50, 1},
        {"eeprom-busy 4", false, 0x50, 5},
        {"eeprom-busy 10", false, 0x50, 11},
        {"eeprom-busy 11", false, -1, 11},      // read: one status read, then ten more
        {"eeprom-busy forever", false, -1, 11},
        {"eeprom-busy 0", true, 0, 2},          // write: two status reads at once
        {"eeprom-busy 11", true, 0, 12},
        {"eeprom-busy forever", true, -1, 12},
    };
    for (const Case& c : cases) {
        EcModel model;
        ASSERT_TRUE(runVerb(model, c.knob).ok);
        test::HostSequence host(model);
        const int result = c.write ? host.writeEeprom(ec::EEP_SMART_CHARGING, 0x50)
                                   : host.readEeprom(ec::EEP_SMART_CHARGING);
        EXPECT_EQ(result, c.result) << c.knob << (c.write ? " write" : " read");
        EXPECT_EQ(statusReads(model), c.statusReads) << c.knob << (c.write ? " write" : " read");
    }
}

TEST(EepromWindow, ErrorStatusLeavesTheEepromAlone)
{
    EcModel model;
    ASSERT_TRUE(runVerb(model, "eeprom-error 2").ok);
    test::HostSequence host(model);
    // An error status comes back as -2, apart from the -1 of an EEPROM that stays busy.
    EXPECT_EQ(host.writeEeprom(ec::EEP_SMART_CHARGING, 0x00), -2);
    EXPECT_EQ(host.readEeprom(ec::EEP_SMART_CHARGING), -2);
    ASSERT_TRUE(runVerb(model, "eeprom-error off").ok);
    // Still the shipped value, so the failed write of 0x00 did not reach the cell.
    EXPECT_EQ(host.readEeprom(ec::EEP_SMART_CHARGING), ec::SMART_CHARGING_ON);

    // A command other than read or write ends in an error status.
    ASSERT_EQ(host.writeXdata(ec::eep_cmd, 7), 0);
    EXPECT_NE(host.read(ec::eep_status), ec::EEP_STATUS_DONE);
    EXPECT_NE(host.read(ec::eep_status), ec::EEP_STATUS_BUSY);
}
