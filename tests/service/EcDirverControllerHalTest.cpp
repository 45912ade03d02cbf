// The EC access layer on the real port library against the simulated EC: the
// exact handshakes, the drain and its limit, time-outs with and without a
// library reload, the gate, and the EEPROM window.
#include "EcAccessFixture.h"

#include "service/EcDirverControllerHal.h"

#include "ecmap/EcRegisterMap.h"

using namespace vorn::service::test;
using vorn::ecsim::PortAccess;
using vorn::ecsim::XdataAccess;
using vornDeviceInfos::EcDirverControllerHal;
namespace ec = vornDeviceInfos::ec;

namespace {

constexpr std::uint16_t SC = ec::EC_SC;
constexpr std::uint16_t DATA = ec::EC_DATA;
// Expected trace entries: for R the value is what the port returned, for W what was sent to it.
PortAccess R(std::uint16_t port, std::uint8_t value) { return {port, false, value}; }
PortAccess W(std::uint16_t port, std::uint8_t value) { return {port, true, value}; }

class EcAccessLayer : public EcAccessFixture {
protected:
    void SetUp() override
    {
        EcAccessFixture::SetUp();
        hal = EcDirverControllerHal::instance();
    }
    EcDirverControllerHal* hal = nullptr; // created once the library is in place
};

} // namespace

TEST_F(EcAccessLayer, ReadAndWriteFollowTheHandshakesExactly)
{
    run("attach 4");
    std::uint8_t value = 0;
    ASSERT_EQ(hal->readXdata(ec::XEC_MCU_LINK_MODEL, &value), 0);
    EXPECT_EQ(value, ec::ACCESSORY_ZUNO);
    EXPECT_EQ(clock.sleptMs(), 20); // four wait steps: a read costs about 20 ms
    ASSERT_EQ(hal->writeXdata(ec::EC_POWERMODE_PL1, 45), 0);

    // The address goes out high byte first: 0x06 then 0xA6 after the read command, 0x04 then 0xA8
    // after the write command. A status read precedes each byte sent. The read takes its answer
    // from the data port only once the status shows OBF, while the write checks the status once
    // more and then sends 45.
    const std::vector<PortAccess> expected = {
        R(SC, 0), R(SC, 0), W(SC, 0x92), R(SC, 0), W(DATA, 0x06), R(SC, 0), W(DATA, 0xA6),
        R(SC, ec::EC_STATUS_OBF), R(DATA, ec::ACCESSORY_ZUNO),
        R(SC, 0), R(SC, 0), W(SC, 0x93), R(SC, 0), W(DATA, 0x04), R(SC, 0), W(DATA, 0xA8),
        R(SC, 0), W(DATA, 45)};
    EXPECT_EQ(portTrace(), expected);
    EXPECT_EQ(model.observation().errors.total(), 0u);
    EXPECT_TRUE(hal->ecAnswered());
}

TEST_F(EcAccessLayer, SlowEcIsWaitedForWithinTheStepLimits)
{
    // Both delays, 300 and 600 polls, stay below the 1000 steps after which a wait gives up.
    run("take-polls 300");
    run("obf-polls 600");
    run("pc battery 61");
    std::uint8_t value = 0;
    ASSERT_EQ(hal->readXdata(ec::XEC_BATTERY_NUM, &value), 0);
    EXPECT_EQ(value, 61);
    ASSERT_EQ(hal->writeXdata(ec::XEC_FAN_MODE, 1), 0);
    EXPECT_EQ(model.observation().errors.total(), 0u);
}

TEST_F(EcAccessLayer, StaleOutputIsDrainedAtMostAThousandTimesAndTheCommandStillSent)
{
    // More stale bytes than the drain accepts: 1000 are read off, then the command goes out
    // although 500 of the 1500 were not read.
    run("stale 1500 0xAA");
    std::uint8_t value = 0;
    EXPECT_EQ(hal->readXdata(ec::XEC_BATTERY_NUM, &value), 0);
    const std::vector<PortAccess> trace = portTrace();
    std::size_t drained = 0;
    std::size_t at = 0;
    // Stops at the first write to the command port, so the data reads that fetch the answer later
    // are not counted as drained.
    for (; at < trace.size() && !(trace[at].write && trace[at].port == SC); ++at)
        drained += trace[at].port == DATA;
    // If no command was sent, at equals the size and the index below would run past the end.
    ASSERT_LT(at, trace.size());
    EXPECT_EQ(trace[at], W(SC, ec::EC_CMD_XDATA_READ));
    EXPECT_EQ(drained, 1000u);
}

TEST_F(EcAccessLayer, StuckInputBufferFailsWithoutReload)
{
    run("ibf-stuck on");
    // A recognisable start value: finding 0x77 afterwards shows that a failed read leaves the
    // caller's variable alone.
    std::uint8_t value = 0x77;
    EXPECT_EQ(hal->readXdata(ec::XEC_BATTERY_NUM, &value), -1);
    EXPECT_EQ(hal->writeXdata(ec::XEC_FAN_MODE, 1), -1);
    EXPECT_EQ(value, 0x77);
    // The wait for the input buffer comes before the command byte, so with the buffer stuck
    // neither port is written.
    EXPECT_EQ(counters().command.writes + counters().data.writes, 0u);
    EXPECT_EQ(clock.sleptMs(), 2 * 1000 * 5); // each gives up after 1000 wait steps
    EXPECT_FALSE(log.hasLine("Library is kill"));
}

TEST_F(EcAccessLayer, MissingAnswerReloadsTheLibraryAndLeavesTheOutput)
{
    run("pc battery 61");
    // Withholds the answer to one read only, which lets the second read below succeed.
    run("no-answer 0x050F 1");
    std::uint8_t value = 0x77;
    EXPECT_EQ(hal->readXdata(ec::XEC_BATTERY_NUM, &value), -1);
    EXPECT_EQ(value, 0x77);
    // A time-out while waiting for the answer triggers the reload; one while waiting for the input
    // buffer does not.
    EXPECT_TRUE(log.inOrder({"ec reader not normal, begin to reload dll.", "Library is kill",
                             "open out32Func and inp32Func is sucessful!", "Library loaded second"}));
    // 4 steps before the answer, 1000 waiting for it, the reload's 500 ms.
    EXPECT_EQ(clock.sleptMs(), 4 * 5 + 1000 * 5 + 500);

    // The reloaded library reaches the same EC.
    EXPECT_EQ(hal->readXdata(ec::XEC_BATTERY_NUM, &value), 0);
    EXPECT_EQ(value, 61);
}

TEST_F(EcAccessLayer, NullOutputOrClosedGateTouchesNoPort)
{
    EXPECT_EQ(hal->readXdata(ec::XEC_BATTERY_NUM, nullptr), -1);
    hal->setEcAccessClosed(true);
    std::uint8_t value = 0;
    EXPECT_EQ(hal->readXdata(ec::XEC_BATTERY_NUM, &value), -1);
    EXPECT_EQ(hal->writeXdata(ec::XEC_FAN_MODE, 1), -1);
    EXPECT_EQ(hal->readEeprom(ec::EEP_SMART_CHARGING), -1);
    EXPECT_EQ(hal->writeEeprom(ec::EEP_SMART_CHARGING, 0), -1);
    // Reopened before the results are checked. The checks above are EXPECTs, which do not leave
    // the test on failure, so this line is reached even then.
    hal->setEcAccessClosed(false);
    EXPECT_TRUE(portTrace().empty());
    EXPECT_EQ(clock.sleptMs(), 0);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(EcAccessLayer, EepromReadsAndWritesThroughTheWindow)
{
    EXPECT_EQ(hal->readEeprom(ec::EEP_SMART_CHARGING), ec::SMART_CHARGING_ON);
    EXPECT_EQ(hal->writeEeprom(ec::EEP_SMART_CHARGING, 0), 0);
    EXPECT_EQ(hal->readEeprom(ec::EEP_SMART_CHARGING), 0);
    EXPECT_EQ(hal->readEeprom(0x1000), 255); // erased, indistinguishable from a failed read
    // Looks into the model's EEPROM directly, so the check does not depend on readEeprom being
    // right.
    EXPECT_EQ(model.xdata().eeprom().byteAt(ec::EEP_SMART_CHARGING), 0);
    EXPECT_TRUE(log.hasLine("wait eep_status  "));
    EXPECT_TRUE(log.hasLine("wait eep_status "));
    EXPECT_TRUE(log.hasLine("write eeprom success"));

    // The order of a write: data, address, count, command.
    std::vector<std::uint16_t> written;
    for (const XdataAccess& access : xdataTrace())
        if (access.write)
            written.push_back(access.address);
    // The trace also holds what the surrounding reads wrote, so the sequence is searched for
    // inside it. The search wants the five addresses next to each other: another write in between
    // would fail it.
    const std::vector<std::uint16_t> oneWrite = {ec::eep_data, ec::eep_addr_lo, ec::eep_addr_hi,
                                                 ec::eep_count, ec::eep_cmd};
    EXPECT_TRUE(std::search(written.begin(), written.end(), oneWrite.begin(), oneWrite.end())
                != written.end());
}

TEST_F(EcAccessLayer, EepromBusyAndErrorResults)
{
    struct Case { const char* knob; bool write; int result; std::size_t statusReads; const char* warning; };
    // A device busy for n polls costs n + 1 status reads: 3 gives 4, and 5 gives 6. One that stays
    // busy ends in -1, an error status in -2. Failed writes read the status once more than failed
    // reads: 12 against 11 when busy, 2 against 1 on an error.
    const Case cases[] = {
        {"eeprom-busy 3", false, ec::SMART_CHARGING_ON, 4, nullptr},
        {"eeprom-busy forever", false, -1, 11, nullptr},
        {"eeprom-busy 5", true, 0, 6, nullptr},
        {"eeprom-busy forever", true, -1, 12, "write eeprom fail after 10 attempts"},
        {"eeprom-error 2", false, -2, 1, "read eeprom error"},
        {"eeprom-error 2", true, -2, 2, "write eeprom fail"},
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole table, so the knob and the recorded accesses of the
        // previous case have to go here; otherwise the status reads would add up across cases.
        model.reset();
        run(c.knob);
        // Without this, a warning logged by an earlier case could satisfy the check of a later
        // one.
        log.clear();
        const int result = c.write ? hal->writeEeprom(ec::EEP_SMART_CHARGING, ec::SMART_CHARGING_ON)
                                   : hal->readEeprom(ec::EEP_SMART_CHARGING);
        const std::string name = std::string(c.knob) + (c.write ? " write" : " read");
        EXPECT_EQ(result, c.result) << name;
        EXPECT_EQ(accessesTo(ec::eep_status).size(), c.statusReads) << name;
        if (c.warning) {
            EXPECT_TRUE(log.hasLine(c.warning)) << name;
        }
    }
}

TEST_F(EcAccessLayer, EepromWhoseFirstStatusReadFailsIsAnError)
{
    // Only the first read of the status register goes unanswered.
    run("no-answer 0x0640 1");
    EXPECT_EQ(hal->readEeprom(ec::EEP_SMART_CHARGING), -2);
    EXPECT_TRUE(log.inOrder({"ec reader not normal, begin to reload dll.", "readEeprom failed",
                             "read eeprom error"}));
    // A status that cannot be read counts as an error, not as busy: the result is -2 instead of
    // -1, and there is no further polling.
    EXPECT_EQ(accessesTo(ec::eep_status).size(), 1u);
}
