// The fault knobs as verbs: how the host interface and the registers misbehave.
#include "ec/VerbSupport.h"

namespace vorn::ecsim::verbs {

namespace {

// A knob that is a count of polls or reads ("forever" where the knob allows it).
template <int EcKnobs::*Knob, bool AllowForever>
VerbAnswer countKnob(EcModel& model, const Args& args)
{
    // The reader is asked for its verdict once, after the arguments are read, and the knob changes
    // only when they are good.
    ArgReader in(args);
    const int value = in.count(0);
    if (!in.ok())
        return in.failure();
    // The argument reader accepts "forever" for every count, so knobs that need a finite number
    // refuse it here.
    if (value == kForever && !AllowForever)
        return fail("this knob takes a number");
    model.knobs().*Knob = value;
    return done();
}

// The knob is a template argument, so each instance has the plain signature that the verb table
// takes.
template <bool EcKnobs::*Knob>
VerbAnswer switchKnob(EcModel& model, const Args& args)
{
    return setSwitch(model.knobs().*Knob, args);
}

VerbAnswer stale(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const int count = static_cast<int>(in.number(0, 0, 1000000));
    // Without a second argument the stale bytes are 0.
    const std::uint8_t value = args.size() > 1 ? in.byte(1) : 0;
    if (!in.ok())
        return in.failure();
    // This goes through the host interface and not through a knob.
    model.host().addStaleOutput(count, value);
    return done();
}

// take-late BYTE MS: the next write of BYTE to the command port is taken that late.
VerbAnswer takeLate(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const std::uint8_t command = in.byte(0);
    // The upper limit is ten minutes, which fits the int that the delay is passed as.
    const long ms = in.number(1, 0, 600000);
    if (!in.ok())
        return in.failure();
    model.host().delayNextTake(command, static_cast<int>(ms));
    return done();
}

VerbAnswer noAnswer(EcModel& model, const Args& args)
{
    // The knob is built afresh and assigned whole, so nothing of an earlier setting remains; "off"
    // stores the default one. args[0] can be read unchecked because the table asks for at least
    // one argument.
    NoAnswerKnob knob;
    if (args[0] != "off") {
        ArgReader in(args);
        knob.active = true;
        knob.allAddresses = in.is(0, "all");
        // "all" stands in place of an address, which is then stored as 0 and not parsed.
        knob.address = knob.allAddresses ? 0 : in.address(0);
        knob.remaining = args.size() > 1 ? in.count(1) : kForever;
        if (!in.ok())
            return in.failure();
        // A count of 0 switches the fault off: "no-answer all 0" leaves it inactive. Without a
        // count it lasts forever.
        knob.active = knob.remaining != 0;
    }
    model.knobs().noAnswer = knob;
    return done();
}

// event-after-read ADDRESS CODE [DATA]: the EC raises the event just after the next read of ADDRESS.
VerbAnswer eventAfterRead(EcModel& model, const Args& args)
{
    ArgReader in(args);
    EventAfterReadKnob knob;
    knob.active = true;
    knob.address = in.address(0);
    knob.code = in.byte(1);
    knob.data = args.size() > 2 ? in.byte(2) : 0;
    if (!in.ok())
        return in.failure();
    // The code is refused before the knob is stored, so an event set earlier stays in place.
    if (knob.code == 0)
        return fail("event 0 is no event");
    // There is room for one event: a second verb replaces one that has not been raised yet.
    model.knobs().eventAfterRead = knob;
    return done();
}

VerbAnswer powerLimitOffset(EcModel& model, const Args& args)
{
    ArgReader in(args);
    // The offset may be negative; a value outside the range leaves the knob as it was.
    const long offset = in.number(0, -255, 255);
    if (!in.ok())
        return in.failure();
    model.knobs().powerLimitOffset = static_cast<int>(offset);
    return done();
}

VerbAnswer eepromError(EcModel& model, const Args& args)
{
    ArgReader in(args);
    // -1 means no forced status. EepromWindow::finish() takes any value from 0 up as one, so
    // "eeprom-error 0" still keeps the byte from moving.
    const int status = args[0] == "off" ? -1 : in.byte(0);
    if (!in.ok())
        return in.failure();
    model.knobs().eepromErrorStatus = status;
    return done();
}

} // namespace

// Each entry gives the name, the fewest and most arguments, the usage text and the handler.
// Handlers that read args[0] directly rely on the minimum. The table is built at the first call
// and lives until the program ends, so the reference stays valid.
const std::vector<Verb>& faultVerbs()
{
    static const std::vector<Verb> verbs = {
        {"stale", 1, 2, "stale COUNT [VALUE]", stale},
        {"take-polls", 1, 1, "take-polls COUNT", countKnob<&EcKnobs::takePolls, false>},
        {"obf-polls", 1, 1, "obf-polls COUNT", countKnob<&EcKnobs::obfPolls, false>},
        {"ibf-stuck", 1, 1, "ibf-stuck on|off", switchKnob<&EcKnobs::ibfStuck>},
        {"take-late", 2, 2, "take-late BYTE MS", takeLate},
        {"no-answer", 1, 2, "no-answer ADDRESS|all [COUNT|forever] | no-answer off", noAnswer},
        {"event-after-read", 2, 3, "event-after-read ADDRESS CODE [DATA]", eventAfterRead},
        {"pl-offset", 1, 1, "pl-offset OFFSET", powerLimitOffset},
        {"ctrl-stuck", 1, 1, "ctrl-stuck on|off", switchKnob<&EcKnobs::controlStuck>},
        {"cmd-busy", 1, 1, "cmd-busy COUNT|forever", countKnob<&EcKnobs::commandBusyReads, true>},
        {"eeprom-busy", 1, 1, "eeprom-busy COUNT|forever", countKnob<&EcKnobs::eepromBusyReads, true>},
        {"eeprom-error", 1, 1, "eeprom-error STATUS|off", eepromError},
        {"dead", 1, 1, "dead on|off", switchKnob<&EcKnobs::dead>},
    };
    return verbs;
}

} // namespace vorn::ecsim::verbs
