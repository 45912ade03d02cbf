/*
 * Parses one line of the scenario protocol and runs the verb it names. runVerb splits the line at
 * white space, looks the name up in a table joined from the groups of verbs, checks the argument
 * count and calls the function. The functions here read their arguments first and touch the model
 * only when all of them are good, so a mistyped line leaves the EC as it was. They reach the
 * registers, accessories and event queue through the model's xdata.
 */
#include "ec/ScenarioVerbs.h"

#include "ec/VerbSupport.h"
#include "ecmap/EcRegisterMap.h"

#include <sstream>

namespace vorn::ecsim {

namespace ec = vornDeviceInfos::ec;
using namespace verbs;

namespace {

VerbAnswer attach(EcModel& model, const Args& args)
{
    // The table lets 1 to 5 arguments through, but the three versions come together or not at all,
    // so 2 and 3 are refused here.
    if (args.size() != 1 && args.size() != 4 && args.size() != 5)
        return fail("usage: attach CODE [VER0 VER1 VER2 [HARDWARE]]");
    ArgReader in(args);
    const std::uint8_t code = in.byte(0);
    // The values are held back until the whole line has been read, so a bad last argument does not
    // leave half the versions changed.
    std::uint8_t values[4] = {};
    for (std::size_t i = 1; i < args.size(); ++i)
        values[i - 1] = in.byte(i);
    if (!in.ok())
        return in.failure();
    AccessoryState& accessory = model.xdata().accessory(code);
    std::uint8_t* fields[4] = {&accessory.version0, &accessory.version1, &accessory.version2,
                               &accessory.hardwareVersion};
    // Argument i goes to field i - 1, because argument 0 is the code: "attach 5 1 2 3" sets
    // version0 to 1, version1 to 2 and version2 to 3, and leaves hardwareVersion alone. With the
    // code alone no field is written here.
    for (std::size_t i = 1; i < args.size(); ++i)
        *fields[i - 1] = values[i - 1];
    model.xdata().attach(code);
    return done();
}

VerbAnswer detach(EcModel& model, const Args&)
{
    model.xdata().detach();
    return done();
}

VerbAnswer set(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const std::uint16_t address = in.address(0);
    const std::uint8_t value = in.byte(1);
    if (!in.ok())
        return in.failure();
    // poke refuses an address whose value is derived from other state.
    if (!model.xdata().poke(address, value))
        return fail(hex(address, 4) + " follows other state and cannot be set");
    return done();
}

VerbAnswer get(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const std::uint16_t address = in.address(0);
    if (!in.ok())
        return in.failure();
    return done({std::to_string(model.xdata().peek(address))});
}

VerbAnswer eeprom(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const std::uint16_t address = in.address(0);
    // The second argument is read only when it is there; its absence makes this a read, not a
    // write of 0.
    const std::uint8_t value = args.size() > 1 ? in.byte(1) : 0;
    if (!in.ok())
        return in.failure();
    if (args.size() == 1)
        return done({std::to_string(model.xdata().eeprom().byteAt(address))});
    model.xdata().eeprom().setByteAt(address, value);
    return done();
}

VerbAnswer event(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const std::uint8_t code = in.byte(0);
    const std::uint8_t data = args.size() > 1 ? in.byte(1) : 0;
    if (!in.ok())
        return in.failure();
    // Code 0 stands for no event in the event register, so it cannot be queued.
    if (code == ec::APP_EVENT_NONE)
        return fail("event 0 is no event");
    if (!model.xdata().queueEvent(code, data))
        return fail("the event queue is full");
    return done();
}

// Passes on the code alone, so the event's data is 0, and a full queue or code 0 fails just as for
// event.
VerbAnswer modeKey(EcModel& model, const Args& args)
{
    // The Zuno accessory reports its mode key through the application event.
    return event(model, {args[0]});
}

VerbAnswer pc(EcModel& model, const Args& args)
{
    ArgReader in(args);
    if (in.is(0, "battery")) {
        const std::uint8_t level = in.byte(1);
        if (!in.ok())
            return in.failure();
        model.xdata().poke(ec::XEC_BATTERY_NUM, level);
        return done();
    }
    if (in.is(0, "charging")) {
        const bool charging = in.number(1, 0, 1) == 1;
        if (!in.ok())
            return in.failure();
        // Writes the whole register, so the other bits of the charging status become 0.
        model.xdata().poke(ec::XEC_CHARGING_STATUS, charging ? ec::CHARGING_BIT : 0);
        return done();
    }
    return fail("usage: pc battery LEVEL | pc charging 0|1");
}

VerbAnswer supply(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const std::uint8_t mode = in.byte(0);
    if (!in.ok())
        return in.failure();
    model.xdata().poke(ec::XEC_POWER_SUPPLY_MODE, mode);
    return done();
}

VerbAnswer preset(EcModel& model, const Args& args)
{
    // The word is tested before the reader sees it, since "none" is not a number. args[0] exists
    // because the table asks for one argument.
    if (args[0] == "none") {
        model.xdata().setPreset(false, 0);
        return done();
    }
    ArgReader in(args);
    const std::uint8_t mode = in.byte(0);
    if (!in.ok())
        return in.failure();
    model.xdata().setPreset(true, mode);
    return done();
}

// Joins the groups once, on first use; asking each group through a function makes sure that its
// table is built by then. runVerb takes the first match, so of two verbs with the same name the
// earlier group wins.
const std::vector<Verb>& allVerbs()
{
    static const std::vector<Verb> verbs = [] {
        std::vector<Verb> list = scenarioVerbs();
        list.insert(list.end(), faultVerbs().begin(), faultVerbs().end());
        list.insert(list.end(), observationVerbs().begin(), observationVerbs().end());
        list.insert(list.end(), flashVerbs().begin(), flashVerbs().end());
        list.insert(list.end(), pcVerbs().begin(), pcVerbs().end());
        return list;
    }();
    return verbs;
}

std::string usageOfAll()
{
    std::string text = "verbs:";
    for (const Verb& verb : allVerbs())
        text += std::string(" ") + verb.name;
    return text;
}

} // namespace

namespace verbs {

// The counts are a rule the functions rely on: they index args without checking for the arguments
// that the minimum guarantees. Lowering a minimum means adding that check to the function.
const std::vector<Verb>& scenarioVerbs()
{
    static const std::vector<Verb> verbs = {
        {"attach", 1, 5, "attach CODE [VER0 VER1 VER2 [HARDWARE]]", attach},
        {"detach", 0, 0, "detach", detach},
        {"set", 2, 2, "set ADDRESS VALUE", set},
        {"get", 1, 1, "get ADDRESS", get},
        {"eeprom", 1, 2, "eeprom ADDRESS [VALUE]", eeprom},
        {"event", 1, 2, "event CODE [DATA]", event},
        {"mode-key", 1, 1, "mode-key CODE", modeKey},
        {"pc", 2, 2, "pc battery LEVEL | pc charging 0|1", pc},
        {"supply", 1, 1, "supply MODE", supply},
        {"preset", 1, 1, "preset MODE|none", preset},
        {"accessory", 2, 9, "accessory CODE FIELD [VALUE...]", accessoryVerb},
    };
    return verbs;
}

} // namespace verbs

VerbAnswer runVerb(EcModel& model, std::string_view line)
{
    std::istringstream words{std::string(line)};
    std::string name;
    // Leading spaces are skipped before the test, so an indented "#" line is a comment too.
    if (!(words >> name) || name[0] == '#')
        return done();
    Args args;
    // Words are split at any white space and there is no quoting, so a text of several words
    // reaches its verb as several arguments.
    for (std::string word; words >> word;)
        args.push_back(word);
    for (const Verb& verb : allVerbs()) {
        if (name != verb.name)
            continue;
        if (args.size() < verb.minArgs || args.size() > verb.maxArgs)
            return fail(std::string("usage: ") + verb.usage);
        return verb.run(model, args);
    }
    return fail("unknown verb \"" + name + "\"; " + usageOfAll());
}

} // namespace vorn::ecsim
