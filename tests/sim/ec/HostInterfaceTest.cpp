// The host interface of the simulated EC driven with the service's exact
// sequences, the protocol errors of wrong ones, and the knobs that make the
// interface misbehave.
#include "HostSequence.h"

#include "ec/EcModel.h"
#include "ec/ScenarioVerbs.h"
#include "ecmap/EcRegisterMap.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vorn::ecsim;
namespace ec = vornDeviceInfos::ec;

namespace {

// Exercises the byte protocol on the command/status and data ports, either through HostSequence as
// a correct host or with raw port accesses where the sequence has to be wrong. The model logs port
// and xdata accesses and counts protocol errors, and the tests compare these with exact
// expectations. Faults come from verbs or directly from the model's knobs. Nearly every test
// therefore needs a new EcModel per scenario, because log, counters and knobs live in the model.
constexpr std::uint16_t SC = ec::EC_SC;
constexpr std::uint16_t DATA = ec::EC_DATA;

// Expected log entries: for a read the value is what the EC returned, for a write what the host
// sent.
PortAccess R(std::uint16_t port, std::uint8_t value) { return {port, false, value}; }
PortAccess W(std::uint16_t port, std::uint8_t value) { return {port, true, value}; }

// A copy of the port log so far; accesses made after the call are not in it.
std::vector<PortAccess> trace(const EcModel& model)
{
    const auto& entries = model.observation().ports.entries();
    return {entries.begin(), entries.end()};
}

// A failed ASSERT here leaves only this helper, and the calling test goes on with the failure
// recorded.
void run(EcModel& model, const char* line)
{
    ASSERT_TRUE(runVerb(model, line).ok) << line;
}

} // namespace

TEST(HostInterface, XdataReadAndWriteFollowTheExactByteSequence)
{
    EcModel model;
    model.xdata().attach(ec::ACCESSORY_ZUNO);
    test::HostSequence host(model);

    std::uint8_t value = 0;
    ASSERT_EQ(host.readXdata(ec::XEC_MCU_LINK_MODEL, value), 0);
    EXPECT_EQ(value, ec::ACCESSORY_ZUNO);
    ASSERT_EQ(host.writeXdata(ec::EC_POWERMODE_PL1, 45), 0);

    // Addresses travel high byte first, so 0x06A6 goes out as 0x06, 0xA6. A status of 0 means that
    // neither IBF nor OBF is set: nothing to drain, and free to take the next byte.
    const std::vector<PortAccess> expected = {
        // read: drain check, IBF check, command, high, low, OBF wait, data
        R(SC, 0), R(SC, 0), W(SC, 0x92), R(SC, 0), W(DATA, 0x06), R(SC, 0), W(DATA, 0xA6),
        R(SC, ec::EC_STATUS_OBF), R(DATA, ec::ACCESSORY_ZUNO),
        // write: drain check, IBF check, command, high, low, value
        R(SC, 0), R(SC, 0), W(SC, 0x93), R(SC, 0), W(DATA, 0x04), R(SC, 0), W(DATA, 0xA8),
        R(SC, 0), W(DATA, 45)};
    EXPECT_EQ(trace(model), expected);
    EXPECT_EQ(model.xdata().peek(ec::EC_POWERMODE_PL1), 45);
    EXPECT_EQ(model.observation().errors.total(), 0u);
    EXPECT_EQ(model.observation().counters.other.reads + model.observation().counters.other.writes, 0u);
}

TEST(HostInterface, TakeAndOfferDelaysShowAsPollsOfIbfAndObf)
{
    struct Case { int takePolls; int obfPolls; };
    // The last case shows that the host waits through hundreds of polls without giving up.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{3, 5}, Case{400, 500}}) {
        EcModel model;
        model.knobs().takePolls = c.takePolls;
        model.knobs().obfPolls = c.obfPolls;
        model.xdata().poke(ec::XEC_BATTERY_NUM, 88);
        test::HostSequence host(model);

        EXPECT_EQ(host.read(ec::XEC_BATTERY_NUM), 88) << c.takePolls << "/" << c.obfPolls;
        // From the address byte to the answer: its take polls, the offer polls, then OBF.
        const std::vector<PortAccess> read = trace(model);
        // Counted from the end: the data read, the status with OBF, then the polls before it. With
        // 3 take and 5 offer polls the write of the low address byte 0x0F is at size - 11.
        EXPECT_EQ(read[read.size() - 3 - c.takePolls - c.obfPolls], W(DATA, 0x0F));
        EXPECT_EQ(read[read.size() - 2], R(SC, ec::EC_STATUS_OBF));

        EXPECT_EQ(host.writeXdata(ec::XEC_FAN_MODE, 1), 0);
        // The value is taken only after its polls, as on the real interface.
        EXPECT_EQ(model.xdata().peek(ec::XEC_FAN_MODE), c.takePolls ? 0 : 1);
        // The host returns once the value byte is written, without waiting for the take. With
        // takePolls 3, three status reads still show IBF and the fourth shows 0, with the value in
        // place.
        for (int i = 0; i < c.takePolls; ++i)
            EXPECT_EQ(model.readPort(SC), ec::EC_STATUS_IBF);
        EXPECT_EQ(model.readPort(SC), 0);
        EXPECT_EQ(model.xdata().peek(ec::XEC_FAN_MODE), 1);
        EXPECT_EQ(model.observation().errors.total(), 0u);
    }
}

TEST(HostInterface, WrongSequencesAreCountedAsProtocolErrors)
{
    struct Case {
        const char* name;
        void (*act)(EcModel&);
        // Points at the one counter that the case must raise; the total of 1 below then proves
        // that no other counter moved.
        std::uint64_t ProtocolErrors::*error;
    };
    const Case cases[] = {
        {"write while IBF", [](EcModel& m) {
             // No status read comes between the two writes, so the command byte is still pending
             // when the data byte arrives.
             m.knobs().takePolls = 2;
             m.writePort(SC, 0x92);
             m.writePort(DATA, 0x04); }, &ProtocolErrors::writeWhileIbf},
        {"data while idle", [](EcModel& m) { m.writePort(DATA, 0x04); }, &ProtocolErrors::dataWhileIdle},
        {"unknown command", [](EcModel& m) { m.writePort(SC, 0x55); }, &ProtocolErrors::unknownCommand},
        {"command in sequence", [](EcModel& m) {
             // The read command still waits for its low address byte when the next command comes.
             m.writePort(SC, 0x92);
             m.writePort(DATA, 0x04);
             m.writePort(SC, 0x93); }, &ProtocolErrors::commandInSequence},
        {"read without OBF", [](EcModel& m) { m.readPort(DATA); }, &ProtocolErrors::readWithoutObf},
        {"unknown application command", [](EcModel& m) {
             // The byte sequence is correct here; only the value written to the application
             // command register is unknown.
             test::HostSequence(m).writeXdata(ec::XEC_APP_CMD, 0x14); },
         &ProtocolErrors::unknownApplicationCommand},
    };
    for (const Case& c : cases) {
        EcModel model;
        c.act(model);
        EXPECT_EQ(model.observation().errors.*c.error, 1u) << c.name;
        EXPECT_EQ(model.observation().errors.total(), 1u) << c.name;
    }
}

TEST(HostInterface, CommandInSequenceAbandonsTheOldOneAndStartsTheNew)
{
    EcModel model;
    model.writePort(SC, ec::EC_CMD_XDATA_READ);
    // Half an address is left behind. Were it kept, the bytes of the following write would shift
    // by one and land at a wrong address.
    model.writePort(DATA, 0x04);
    test::HostSequence host(model);
    ASSERT_EQ(host.writeXdata(ec::XEC_FAN_MODE, 1), 0);
    EXPECT_EQ(model.xdata().peek(ec::XEC_FAN_MODE), 1);
    EXPECT_EQ(model.observation().errors.commandInSequence, 1u);
}

TEST(HostInterface, StaleOutputIsDrainedAtMostAThousandTimesThenTheCommandIsSent)
{
    EcModel model;
    run(model, "stale 1500 0xAA");
    test::HostSequence host(model);
    ASSERT_EQ(host.sendCommandByte(ec::EC_CMD_XDATA_READ), 0);

    const std::vector<PortAccess> accesses = trace(model);
    ASSERT_EQ(accesses.back(), W(SC, 0x92));
    // Of the 1500 stale bytes 500 are still waiting when the command goes out; the limit keeps the
    // drain from looping for ever.
    EXPECT_EQ(model.observation().counters.data.reads, 1000u);
    EXPECT_EQ(model.observation().errors.total(), 0u);

    // A small stale rest is drained completely before the command.
    EcModel few;
    run(few, "stale 3");
    test::HostSequence fewHost(few);
    few.xdata().poke(ec::XEC_BATTERY_NUM, 42);
    EXPECT_EQ(fewHost.read(ec::XEC_BATTERY_NUM), 42);
    // Three stale bytes and the one answer.
    EXPECT_EQ(few.observation().counters.data.reads, 4u);
}

TEST(HostInterface, IbfStuckTakesNothingAndADeadEcReadsAllOnes)
{
    EcModel stuck;
    run(stuck, "ibf-stuck on");
    test::HostSequence host(stuck);
    EXPECT_EQ(host.sendCommandByte(ec::EC_CMD_XDATA_READ), -1);
    // The host gives up before it writes the command, so nothing is half taken and the same model
    // works again once IBF is released.
    EXPECT_EQ(stuck.observation().counters.command.writes, 0u);
    run(stuck, "ibf-stuck off");
    EXPECT_EQ(host.writeXdata(ec::XEC_FAN_MODE, 1), 0);

    EcModel dead;
    run(dead, "dead on");
    EXPECT_EQ(dead.readPort(SC), 0xFF);
    EXPECT_EQ(dead.readPort(DATA), 0xFF);
    test::HostSequence deadHost(dead);
    // All ones has OBF and IBF set together: the drain runs to its limit of 1000, and the wait for
    // IBF then fails.
    EXPECT_EQ(deadHost.sendCommandByte(ec::EC_CMD_XDATA_WRITE), -1);
    EXPECT_EQ(dead.observation().counters.data.reads, 1001u); // one direct read and the drain
    EXPECT_EQ(dead.observation().errors.total(), 0u);
}

TEST(HostInterface, NoAnswerForOneAddressCountsDownOrLastsForEver)
{
    EcModel model;
    model.xdata().poke(ec::XEC_BATTERY_NUM, 50);
    model.xdata().poke(ec::XEC_CHARGING_STATUS, 1);
    test::HostSequence host(model);

    // The count of 2 falls only with reads of this address, so the read of the charging status in
    // between does not use it up.
    run(model, "no-answer 0x050F 2");
    EXPECT_EQ(host.read(ec::XEC_BATTERY_NUM), -1);
    EXPECT_EQ(host.read(ec::XEC_CHARGING_STATUS), 1); // other addresses answer
    EXPECT_EQ(host.read(ec::XEC_BATTERY_NUM), -1);
    EXPECT_EQ(host.read(ec::XEC_BATTERY_NUM), 50);

    run(model, "no-answer all forever");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(host.read(ec::XEC_CHARGING_STATUS), -1);
    run(model, "no-answer off");
    EXPECT_EQ(host.read(ec::XEC_CHARGING_STATUS), 1);

    const auto& xdata = model.observation().xdata.entries();
    // The silent read is logged with its value 50: the EC did look up the byte and only withheld
    // the answer.
    EXPECT_EQ(xdata.front(), (XdataAccess{false, ec::XEC_BATTERY_NUM, 50, false}));
    // A correct host that gives up on a silent EC makes no protocol error.
    EXPECT_EQ(model.observation().errors.total(), 0u);
}

// The event shows only after the read of its address has given its old value, and once.
TEST(HostInterface, EventAfterReadIsRaisedOnceJustAfterThatRead)
{
    EcModel model;
    test::HostSequence host(model);

    // The verb names the address to watch, then the event and its data. The first read of that
    // address still gives 0, and the second gives 0x11.
    run(model, "event-after-read 0x04A4 0x11 4");
    EXPECT_EQ(host.read(ec::XEC_APP_EVENT_DATA), 0); // another address leaves it waiting
    EXPECT_EQ(host.read(ec::XEC_APP_EVENT), 0);
    EXPECT_EQ(host.read(ec::XEC_APP_EVENT), 0x11);
    EXPECT_EQ(host.read(ec::XEC_APP_EVENT_DATA), 4);
    ASSERT_EQ(host.writeXdata(ec::XEC_APP_EVENT, 0), 0);
    // Two reads after the clear, since a trigger still armed would show only on the second.
    EXPECT_EQ(host.read(ec::XEC_APP_EVENT), 0);
    EXPECT_EQ(host.read(ec::XEC_APP_EVENT), 0);
}

TEST(HostInterface, ResetReturnsToPowerOn)
{
    EcModel model;
    run(model, "stale 2");
    run(model, "dead on");
    model.xdata().attach(ec::ACCESSORY_DOCK);
    model.writePort(SC, 0x55);
    model.reset();
    // A status of 0 rules out both leftovers at once: a dead EC would give 0xFF, and stale output
    // would set OBF.
    EXPECT_EQ(model.readPort(SC), 0);
    EXPECT_EQ(model.xdata().peek(ec::XEC_MCU_LINK_STATUS), 0);
    EXPECT_EQ(model.observation().errors.total(), 0u);
    // The reset empties the log too; the one entry is the status read above, as peek does not go
    // through the ports.
    EXPECT_EQ(model.observation().ports.entries().size(), 1u);
}

TEST(HostInterface, FurtherCommandProtocolsReceiveTheirBytes)
{
    // A stand-in for a later command set: 0xDD takes one byte and answers its complement.
    class Complement final : public EcCommandProtocol {
    public:
        Step startCommand(std::uint8_t command, EcOutput&) override
        {
            // NotMine declines a command so that others can handle it; claiming every byte would
            // cut off the xdata commands checked at the end.
            return command == 0xDD ? Step::MoreData : Step::NotMine;
        }
        Step dataByte(std::uint8_t value, EcOutput& output) override
        {
            // The complement is computed as an int, and the cast keeps its low byte: 0x0F gives
            // 0xF0. The answer is put out before Done ends the command.
            output.put(static_cast<std::uint8_t>(~value));
            return Step::Done;
        }
    };
    EcModel model;
    // The model takes ownership of the protocol.
    model.addCommandProtocol(std::make_unique<Complement>());
    test::HostSequence host(model);
    ASSERT_EQ(host.sendCommandByte(0xDD), 0);
    ASSERT_EQ(host.sendDataByte(0x0F), 0);
    std::uint8_t answer = 0;
    ASSERT_EQ(host.readDataByte(answer), 0);
    EXPECT_EQ(answer, 0xF0);
    EXPECT_EQ(host.read(ec::XEC_MCU_LINK_STATUS), 0); // the xdata commands still answer
    EXPECT_EQ(model.observation().errors.total(), 0u);
}
