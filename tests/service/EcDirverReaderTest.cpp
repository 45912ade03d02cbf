// The polling thread's readers and its gate operation against the simulated EC.
#include "EcAccessFixture.h"

#include "service/EcDirverControllerHal.h"
#include "service/EcDirverReader.h"
#include "service/EcMutex.h"

#include "ecmap/EcRegisterMap.h"

#include <QMutexLocker>

#include <atomic>
#include <chrono>
#include <thread>

using namespace vorn::service::test;
using vornDeviceInfos::EcDirverControllerHal;
using vornDeviceInfos::EcDirverReader;
namespace ec = vornDeviceInfos::ec;

namespace {

class EcReaders : public EcAccessFixture {
protected:
    // Bound when the fixture is constructed, which is before SetUp has copied the library.
    // Obtaining the reader must therefore not create the access layer, whose creation ends the
    // process when the library is absent.
    EcDirverReader& reader = *EcDirverReader::instance();
};

} // namespace

TEST_F(EcReaders, McuVersionJoinsItsLastTwoPartsWithoutSeparator)
{
    // Accessory code 4, version parts 1, 0 and 5, hardware version 2. Only the first part is
    // followed by a dot, which gives "1.05".
    run("attach 4 1 0 5 2");
    EXPECT_EQ(reader.readMcuVersion(), "1.05");
    // Three register reads of 20 ms and a 50 ms pause between neighbours: 160 ms of virtual time.
    EXPECT_EQ(clock.sleptMs(), 3 * 20 + 2 * 50);
    EXPECT_TRUE(log.hasLine("Mcu Version is: 1.05"));
    // Parts are not cut or padded to one digit: 12 and 3 become "123" after the dot.
    run("attach 5 2 12 3");
    EXPECT_EQ(reader.readMcuVersion(), "2.123");
}

TEST_F(EcReaders, FailedVersionReadSkipsTheRest)
{
    run("attach 4 1 0 5 2");
    // The second of the three version registers stays silent once.
    run("no-answer 0x06A4 1");
    EXPECT_EQ(reader.readMcuVersion(), "");
    EXPECT_EQ(accessesTo(ec::XEC_MCU_VER0).size(), 1u);
    // The unanswered read is in the trace too. One entry means it was not retried, and the part
    // already read is dropped in favour of an empty string.
    EXPECT_EQ(accessesTo(ec::XEC_MCU_VER1).size(), 1u);
    EXPECT_TRUE(accessesTo(ec::XEC_MCU_VER2).empty());
}

TEST_F(EcReaders, LinkCodeAndHardwareVersion)
{
    run("attach 4 1 0 5 2");
    EXPECT_EQ(reader.getMcuLinkStatus(), ec::MCU_LINK_LINKED);
    EXPECT_EQ(reader.readAccessoryCode(), "4");
    EXPECT_EQ(reader.readHardwareVersion(), "2");
    EXPECT_TRUE(log.inOrder({"get hank shake status successful!", "Accessory Code is: 4",
                             "Hardware Version is: 2"}));

    // One lost answer for each of the three calls below: the link status reports failure as 255,
    // the two text readers as an empty string.
    run("no-answer all 3");
    EXPECT_EQ(reader.getMcuLinkStatus(), 255);
    EXPECT_EQ(reader.readAccessoryCode(), "");
    EXPECT_EQ(reader.readHardwareVersion(), "");
    EXPECT_TRUE(log.hasLine("get hank shake status failed!"));
}

TEST_F(EcReaders, PauseWaitsForTheRunningTransactionThenClosesTheEc)
{
    // Atomic because this thread reads it while the updater may be writing it.
    std::atomic<bool> paused{false};
    std::thread updater;
    {
        // A pass of the polling thread holds the EC lock.
        const QMutexLocker pass(&vornDeviceInfos::ecMutex);
        updater = std::thread([&] {
            reader.pauseEcAccess(true);
            paused = true;
        });
        // It cannot get past the lock while the pass holds it, however long it is given.
        std::this_thread::sleep_for(std::chrono::milliseconds(vorn::timing::scaled(50)));
        EXPECT_FALSE(paused);
    }
    // Joined only after the scope above has released the lock; inside it, each thread would wait
    // for the other for good.
    updater.join();
    EXPECT_TRUE(paused);
    EXPECT_TRUE(reader.ecUpdatePaused);

    // Drops the ports' history so far, so that the empty trace below speaks only for the calls
    // made while paused.
    clearObservations();
    std::uint8_t value = 0;
    EXPECT_EQ(EcDirverControllerHal::instance()->readXdata(ec::XEC_BATTERY_NUM, &value), -1);
    EXPECT_EQ(reader.readAccessoryCode(), "");
    EXPECT_EQ(reader.getMcuLinkStatus(), 255);
    EXPECT_EQ(EcDirverControllerHal::instance()->readEeprom(ec::EEP_SMART_CHARGING), -1);
    EXPECT_TRUE(portTrace().empty());

    // The reader is shared between tests and SetUp does not reset ecUpdatePaused, so the pause is
    // undone here.
    reader.pauseEcAccess(false);
    EXPECT_FALSE(reader.ecUpdatePaused);
    // 0 is a real answer from an EC with nothing attached; a gate still closed would give 255.
    EXPECT_EQ(reader.getMcuLinkStatus(), 0);
}

TEST(EcPipeMessage, IsCompactJsonWithCmdAndData)
{
    EXPECT_EQ(EcDirverReader::buildPipeMessage("getVornBatteryNum", "76"),
              R"({"cmd":"getVornBatteryNum","data":"76"})");
    EXPECT_EQ(EcDirverReader::buildPipeMessage("changeAccessoryType", "disconnected"),
              R"({"cmd":"changeAccessoryType","data":"disconnected"})");
    // A quote inside the data has to be escaped, or it would end the JSON string early.
    EXPECT_EQ(EcDirverReader::buildPipeMessage("x", "a\"b"), R"({"cmd":"x","data":"a\"b"})");
}
