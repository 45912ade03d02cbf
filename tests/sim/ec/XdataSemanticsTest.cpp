// The register semantics the service relies on, seen through the host's
// xdata reads and writes.
#include "HostSequence.h"

#include "ec/EcModel.h"
#include "ec/ScenarioVerbs.h"
#include "ecmap/EcRegisterMap.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vorn::ecsim;
namespace ec = vornDeviceInfos::ec;

namespace {

// Gives each test a new model and a host on its ports. Verbs and knobs set up the model from the
// inside, while read and write go through the port protocol, as a real host's accesses would.
class XdataSemantics : public ::testing::Test {
protected:
    // ASSERT macros need a function returning void. A failure here leaves only this helper, and
    // the calling test goes on.
    void run(const char* line) { ASSERT_TRUE(runVerb(model, line).ok) << line; }
    // A failed read gives -1, which no register byte can equal, so it can't pass for a value.
    int read(std::uint16_t address) { return host.read(address); }
    void write(std::uint16_t address, std::uint8_t value) { ASSERT_EQ(host.writeXdata(address, value), 0); }
    // Runs after each test, so a test that makes the model record an error fails even if its own
    // checks pass.
    void TearDown() override { EXPECT_EQ(model.observation().errors.total(), 0u); }

    EcModel model;
    // The host keeps a reference to the model, so it has to be declared after it: members are
    // built in this order and destroyed in reverse.
    test::HostSequence host{model};
};

} // namespace

TEST_F(XdataSemantics, EventsQueueAndTheNextAppearsWhenTheHostClearsOne)
{
    run("event 0x11 0x04");
    // Queues a second event, code 5 with data 0, behind the first. It stays hidden until the host
    // writes 0 to the event register.
    run("mode-key 5");
    EXPECT_EQ(read(ec::XEC_APP_EVENT), 0x11);
    EXPECT_EQ(read(ec::XEC_APP_EVENT_DATA), 0x04);
    EXPECT_EQ(read(ec::XEC_APP_EVENT), 0x11); // reading does not clear
    write(ec::XEC_APP_EVENT, 0x33);            // only 0 clears
    EXPECT_EQ(read(ec::XEC_APP_EVENT), 0x11);
    write(ec::XEC_APP_EVENT, 0);
    EXPECT_EQ(read(ec::XEC_APP_EVENT), 5);
    EXPECT_EQ(read(ec::XEC_APP_EVENT_DATA), 0);
    write(ec::XEC_APP_EVENT, 0);
    EXPECT_EQ(read(ec::XEC_APP_EVENT), 0);
    write(ec::XEC_APP_EVENT, 0); // clearing nothing is harmless
    EXPECT_EQ(read(ec::XEC_APP_EVENT), 0);
}

TEST_F(XdataSemantics, PowerLimitsReadBackWithTheOffsetAndControlCanStick)
{
    struct Case { int offset; std::uint8_t written; int readBack; };
    // The check registers show the written value plus the offset, held to 0..255: 28 + 10 gives
    // 38, 3 - 5 gives 0 and 250 + 20 gives 255.
    for (const Case c : {Case{0, 28, 28}, Case{10, 28, 38}, Case{11, 28, 39}, Case{-5, 3, 0},
                         Case{20, 250, 255}}) {
        model.knobs().powerLimitOffset = c.offset;
        write(ec::EC_POWERMODE_PL1, c.written);
        // PL2 gets half of PL1, rounded down, and PL4 a fixed 90, so mixed-up registers would
        // show: with offset 10 and 28 written, the three read back as 38, 24 and 100.
        write(ec::EC_POWERMODE_PL2, static_cast<std::uint8_t>(c.written / 2));
        write(ec::EC_POWERMODE_PL4, 90);
        EXPECT_EQ(read(ec::EC_POWERMODE_PL1_CHECK), c.readBack) << c.offset << " " << int(c.written);
        EXPECT_EQ(read(ec::EC_POWERMODE_PL2_CHECK), std::clamp(c.written / 2 + c.offset, 0, 255));
        EXPECT_EQ(read(ec::EC_POWERMODE_PL4_CHECK), std::clamp(90 + c.offset, 0, 255));
    }
    write(ec::EC_POWERMODE_PL_CTRL, ec::PL_CTRL_MANUAL);
    EXPECT_EQ(read(ec::EC_POWERMODE_PL_CTRL), ec::PL_CTRL_MANUAL);
    // While the control is stuck the write still succeeds on the ports but has no effect, so
    // manual stays.
    run("ctrl-stuck on");
    write(ec::EC_POWERMODE_PL_CTRL, ec::PL_CTRL_AUTOMATIC);
    EXPECT_EQ(read(ec::EC_POWERMODE_PL_CTRL), ec::PL_CTRL_MANUAL);
}

TEST_F(XdataSemantics, ApplicationCommandShowsItsCodeForTheBusyReadsThenZero)
{
    // Each read of the command register uses up one busy answer. With 21, the code shows for 21
    // reads and the next gives 0; the second zero shows that the code doesn't come back.
    for (int busy : {0, 1, 21}) {
        model.knobs().commandBusyReads = busy;
        write(ec::XEC_APP_CMD, ec::APP_EC_RGB_READ);
        for (int i = 0; i < busy; ++i)
            EXPECT_EQ(read(ec::XEC_APP_CMD), ec::APP_EC_RGB_READ) << busy;
        EXPECT_EQ(read(ec::XEC_APP_CMD), 0) << busy;
        EXPECT_EQ(read(ec::XEC_APP_CMD), 0) << busy;
    }
    run("cmd-busy forever");
    write(ec::XEC_APP_CMD, ec::APP_EC_LED_READ);
    // Fifty reads go well past the longest finite count tried above.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(read(ec::XEC_APP_CMD), ec::APP_EC_LED_READ);
}

TEST_F(XdataSemantics, ApplicationCommandsActOnTheAttachedAccessory)
{
    // State is given to accessories before they are attached. Each has its own, and a command acts
    // on the one attached at that moment.
    run("accessory 1 led 1");
    run("accessory 4 serial 0x01 0x23 0x45 0x67 0x89 0xAB 0xCD");
    run("accessory 4 zuno-led 3");

    run("attach 1"); // dock: one LED in the red byte
    write(ec::XEC_APP_CMD, ec::APP_EC_RGB_READ);
    EXPECT_EQ(read(ec::XEC_RGB_RED), 1);
    write(ec::XEC_RGB_RED, 0);
    write(ec::XEC_APP_CMD, ec::APP_EC_RGB_WRITE);
    EXPECT_EQ(model.xdata().accessory(ec::ACCESSORY_DOCK).ledState, 0);

    run("attach 2"); // graphics dock: a colour
    write(ec::XEC_RGB_RED, 0xF8);
    write(ec::XEC_RGB_GREEN, 0xB6);
    write(ec::XEC_RGB_BLUE, 0x2D);
    write(ec::XEC_APP_CMD, ec::APP_EC_RGB_WRITE);
    // Red is overwritten first, so the 0xF8 read back has to come from the dock and not from the
    // register's old content.
    write(ec::XEC_RGB_RED, 0);
    write(ec::XEC_APP_CMD, ec::APP_EC_RGB_READ);
    EXPECT_EQ(read(ec::XEC_RGB_RED), 0xF8);
    EXPECT_EQ(read(ec::XEC_RGB_GREEN), 0xB6);
    EXPECT_EQ(read(ec::XEC_RGB_BLUE), 0x2D);
    // Each command records the state in the first data byte. The three are compared in order at
    // the end of the test.
    for (std::uint8_t state : {1, 3, 7}) {
        write(ec::XEC_APP_CMD_DATA0, state);
        write(ec::XEC_APP_CMD, ec::APP_CMD_PEG_STATE);
    }

    run("attach 4"); // Zuno: serial number, LED level, wake-up value
    write(ec::XEC_APP_CMD, ec::APP_EC_SN_READ);
    std::vector<int> serial;
    // Relies on the seven data registers having consecutive addresses, one for each byte of the
    // serial number.
    for (std::uint16_t a = ec::XEC_APP_CMD_DATA0; a <= ec::XEC_APP_CMD_DATA6; ++a)
        serial.push_back(read(a));
    EXPECT_EQ(serial, (std::vector<int>{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD}));
    write(ec::XEC_APP_CMD, ec::APP_EC_LED_READ);
    EXPECT_EQ(read(ec::XEC_APP_CMD_DATA0), 3);
    // LED level and wake-up value go through the same data byte, so 9 and 2 differ to show that
    // each command stored its own.
    write(ec::XEC_APP_CMD_DATA0, 9);
    write(ec::XEC_APP_CMD, ec::APP_EC_LED_WRITE);
    write(ec::XEC_APP_CMD_DATA0, 2);
    write(ec::XEC_APP_CMD, ec::APP_EC_WAKEUP_WRITE);
    EXPECT_EQ(model.xdata().accessory(ec::ACCESSORY_ZUNO).zunoLedLevel, 9);
    EXPECT_EQ(model.xdata().accessory(ec::ACCESSORY_ZUNO).wakeUpValue, 2);

    const auto& states = model.observation().graphicsStates.entries();
    EXPECT_EQ(std::vector<std::uint8_t>(states.begin(), states.end()), (std::vector<std::uint8_t>{1, 3, 7}));
    const auto& commands = model.observation().applicationCommands.entries();
    // Two commands for the dock, five for the graphics dock (write, read and three states) and
    // four for the Zuno make 11. Index 2 is therefore the graphics dock's colour write, whose
    // logged red must stay 0xF8 although the register was set to 0 afterwards.
    ASSERT_EQ(commands.size(), 11u);
    EXPECT_EQ(commands[1].code, ec::APP_EC_RGB_WRITE);
    EXPECT_EQ(commands[2].data[0], 0xF8); // the data as the host wrote it
    EXPECT_EQ(commands[2].data[2], 0x2D);
}

TEST_F(XdataSemantics, LinkRegistersFollowTheAttachedAccessoryWhichKeepsItsState)
{
    EXPECT_EQ(read(ec::XEC_MCU_LINK_STATUS), 0);
    run("attach 4 1 0 5 2");
    // With the Zuno attached, these values go into its own state. They read as 0 while accessory 1
    // is attached and return with the next attach 4.
    run("set 0x06CD 64");
    run("set 0x06CC 2");
    const std::vector<int> zuno = {read(ec::XEC_MCU_LINK_STATUS), read(ec::XEC_MCU_LINK_MODEL),
                                   read(ec::XEC_MCU_VER0), read(ec::XEC_MCU_VER1),
                                   read(ec::XEC_MCU_VER2), read(ec::XEC_MCU_HW_VER),
                                   read(ec::XEC_ZUNO_BATTERY_NUM), read(ec::XEC_ZUNO_CHARGING_STATUS)};
    EXPECT_EQ(zuno, (std::vector<int>{4, 4, 1, 0, 5, 2, 64, 2}));

    run("attach 1 2 3 4");
    EXPECT_EQ(read(ec::XEC_MCU_LINK_MODEL), 1);
    EXPECT_EQ(read(ec::XEC_MCU_VER0), 2);
    EXPECT_EQ(read(ec::XEC_ZUNO_BATTERY_NUM), 0);
    run("detach");
    EXPECT_EQ(read(ec::XEC_MCU_LINK_STATUS), 0);
    EXPECT_EQ(read(ec::XEC_MCU_LINK_MODEL), 0);
    // Attaching without version numbers keeps those given before, so the last part is still 5.
    run("attach 4");
    EXPECT_EQ(read(ec::XEC_ZUNO_BATTERY_NUM), 64);
    EXPECT_EQ(read(ec::XEC_MCU_VER2), 5);

    write(ec::XEC_MCU_LINK_STATUS, 0); // the host cannot unlink an accessory
    write(ec::XEC_ZUNO_BATTERY_NUM, 1);
    EXPECT_EQ(read(ec::XEC_MCU_LINK_STATUS), 4);
    EXPECT_EQ(read(ec::XEC_ZUNO_BATTERY_NUM), 64);
}

TEST_F(XdataSemantics, PcSupplyPresetAndUpdateControl)
{
    run("pc battery 76");
    run("pc charging 1");
    run("supply 3");
    EXPECT_EQ(read(ec::XEC_BATTERY_NUM), 76);
    // The verb takes 1, but the register shows the charging bit.
    EXPECT_EQ(read(ec::XEC_CHARGING_STATUS), ec::CHARGING_BIT);
    EXPECT_EQ(read(ec::XEC_POWER_SUPPLY_MODE), 3);

    // Without a preset the register stays 0 whatever the host writes.
    write(ec::XEC_POWER_MODE, ec::POWER_MODE_BALANCE);
    EXPECT_EQ(read(ec::XEC_POWER_MODE), 0);
    // A preset makes the register live: it shows the high mode first, then takes the host's low
    // mode. The 100 written after that is ignored and low stays.
    run("preset 4");
    EXPECT_EQ(read(ec::XEC_POWER_MODE), ec::POWER_MODE_HIGH);
    write(ec::XEC_POWER_MODE, ec::POWER_MODE_LOW);
    EXPECT_EQ(read(ec::XEC_POWER_MODE), ec::POWER_MODE_LOW);
    write(ec::XEC_POWER_MODE, 100);
    EXPECT_EQ(read(ec::XEC_POWER_MODE), ec::POWER_MODE_LOW);

    // The starting value is set by a verb and so isn't among the logged writes. The log keeps the
    // host's three in order, and the register ends with the last one, 0x81.
    run("set 0x06C1 0x81");
    write(ec::XEC_MCU_UPDATE_CTRL, 0xA1);
    write(ec::XEC_MCU_UPDATE_CTRL, 0xA9);
    write(ec::XEC_MCU_UPDATE_CTRL, 0x81);
    const auto& writes = model.observation().updateControlWrites.entries();
    EXPECT_EQ(std::vector<std::uint8_t>(writes.begin(), writes.end()),
              (std::vector<std::uint8_t>{0xA1, 0xA9, 0x81}));
    EXPECT_EQ(read(ec::XEC_MCU_UPDATE_CTRL), 0x81);
    write(ec::XEC_FAN_MODE, 1);
    EXPECT_EQ(read(ec::XEC_FAN_MODE), 1);
}
