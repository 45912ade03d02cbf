// What the EC observed, as verbs: counters, protocol errors and the traces.
#include "ec/ScenarioState.h"
#include "ec/VerbSupport.h"

namespace vorn::ecsim::verbs {

namespace {

// The newest entries of a trace, all of them without a count.
template <typename Trace, typename Format>
VerbAnswer tail(const Trace& trace, const Args& args, Format format)
{
    // The reader is consulted only when a count is given; without one, the whole trace is wanted.
    ArgReader in(args);
    const auto entries = trace.entries();
    const std::size_t wanted = args.empty() ? entries.size()
                                            : static_cast<std::size_t>(in.number(0, 0, 1 << 30));
    if (!in.ok())
        return in.failure();
    std::vector<std::string> lines;
    // The comparison keeps the unsigned subtraction from wrapping when more is wanted than the
    // trace holds. With 10 entries and a count of 3, first is 7 and entries 7 to 9 are answered;
    // with a count of 20 it is 0 and all 10 are; with a count of 0 it is 10 and none is.
    const std::size_t first = entries.size() > wanted ? entries.size() - wanted : 0;
    for (std::size_t i = first; i < entries.size(); ++i)
        lines.push_back(format(entries[i]));
    return done(std::move(lines));
}

// One line per counter, such as "other reads 3 writes 1".
std::string counterLine(const char* name, const PortCounter& counter)
{
    return std::string(name) + " reads " + std::to_string(counter.reads) + " writes "
        + std::to_string(counter.writes);
}

VerbAnswer counters(EcModel& model, const Args&)
{
    const PortCounters& c = model.observation().counters;
    return done({counterLine("0x6C", c.command), counterLine("0x68", c.data),
                 counterLine("other", c.other), counterLine("superio", c.superIo)});
}

VerbAnswer errors(EcModel& model, const Args&)
{
    const ProtocolErrors& e = model.observation().errors;
    return done({"write-while-ibf " + std::to_string(e.writeWhileIbf),
                 "data-while-idle " + std::to_string(e.dataWhileIdle),
                 "unknown-command " + std::to_string(e.unknownCommand),
                 "command-in-sequence " + std::to_string(e.commandInSequence),
                 "read-without-obf " + std::to_string(e.readWithoutObf),
                 "unknown-app-command " + std::to_string(e.unknownApplicationCommand),
                 "total " + std::to_string(e.total())});
}

VerbAnswer portTrace(EcModel& model, const Args& args)
{
    return tail(model.observation().ports, args, [](const PortAccess& a) {
        return std::string(a.write ? "W " : "R ") + hex(a.port, 2) + " " + hex(a.value, 2);
    });
}

VerbAnswer xdataTrace(EcModel& model, const Args& args)
{
    return tail(model.observation().xdata, args, [](const XdataAccess& a) {
        // An access that got no answer has no value to show, so "no-answer" takes the value's
        // place.
        return std::string(a.write ? "W " : "R ") + hex(a.address, 4) + " "
            + (a.answered ? hex(a.value, 2) : std::string("no-answer"));
    });
}

VerbAnswer applicationCommands(EcModel& model, const Args& args)
{
    return tail(model.observation().applicationCommands, args, [](const ApplicationCommand& c) {
        // The code comes first, then the data bytes in order. The word "unknown" goes last, so an
        // unknown command still shows its bytes.
        std::string line = hex(c.code, 2);
        for (std::uint8_t byte : c.data)
            line += " " + hex(byte, 2);
        return c.known ? line : line + " unknown";
    });
}

VerbAnswer graphicsStates(EcModel& model, const Args& args)
{
    return tail(model.observation().graphicsStates, args,
                [](std::uint8_t state) { return hex(state, 2); });
}

VerbAnswer updateWrites(EcModel& model, const Args& args)
{
    return tail(model.observation().updateControlWrites, args,
                [](std::uint8_t value) { return hex(value, 2); });
}

VerbAnswer state(EcModel& model, const Args&)
{
    return done(stateAsVerbs(model));
}

// Without a word the whole model is reset; with "observations" only the recorded traffic is
// cleared. Any other word changes nothing and answers the usage.
VerbAnswer reset(EcModel& model, const Args& args)
{
    if (args.empty())
        model.reset();
    else if (args[0] == "observations")
        model.observation().clear();
    else
        return fail("usage: reset [observations]");
    return done();
}

} // namespace

// The two numbers in each row bound the argument count, and runVerb checks them before it calls
// the function. That is why counters, errors and state can ignore their arguments. The table is
// built on the first call and stays for the rest of the program, so the reference remains valid.
const std::vector<Verb>& observationVerbs()
{
    static const std::vector<Verb> verbs = {
        {"counters", 0, 0, "counters", counters},
        {"errors", 0, 0, "errors", errors},
        {"trace", 0, 1, "trace [COUNT]", portTrace},
        {"xdata-trace", 0, 1, "xdata-trace [COUNT]", xdataTrace},
        {"app-commands", 0, 1, "app-commands [COUNT]", applicationCommands},
        {"gpu-states", 0, 1, "gpu-states [COUNT]", graphicsStates},
        {"update-writes", 0, 1, "update-writes [COUNT]", updateWrites},
        {"state", 0, 0, "state", state},
        {"reset", 0, 1, "reset [observations]", reset},
    };
    return verbs;
}

} // namespace vorn::ecsim::verbs
