// Before the service has ever read the MCU update-control register it knows
// none of its bits: a leave or a one-request update whose read fails must not
// write bits of its own making. A test program of its own, so that no earlier
// read in the same process hides the case.
#include "FirmwareUpdateFixture.h"
#include "SerialFlasherDouble.h"

#include "service/FirmwareUpdateManager.h"

using namespace vorn::service::test;
using vornDeviceInfos::FirmwareUpdateManager;

TEST_F(FirmwareUpdateFixture, UnreadUpdateControlIsNeverWritten)
{
    FirmwareUpdateManager& manager = *FirmwareUpdateManager::instance();
    SerialFlasherDouble flasher(*this, 0);
    run("attach 4 1 0 5 2");
    run("no-answer 0x06C1 forever");
    installation.writeFile("images/dock.bin", "image");

    EXPECT_EQ(manager.leaveMcuUpdateMode(), 0);
    EXPECT_EQ(manager.updateMcuFromFile(installation.filePath("images/dock.bin")), -1);
    EXPECT_TRUE(updateControlWrites().empty());
    EXPECT_TRUE(flasher.runs().isEmpty());
}
