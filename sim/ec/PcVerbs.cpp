// The simulated PC around the EC as verbs: its BIOS version, the version of
// the firmware the EC runs, and the restart that power-cycles the EC.
#include "ec/FirmwareImage.h"
#include "ec/VerbSupport.h"

namespace vorn::ecsim::verbs {

namespace {

// bios-version [TEXT...]: the words given, joined by one space.
VerbAnswer biosVersionVerb(EcModel& model, const Args& args)
{
    if (args.empty())
        return done({biosVersion(model.pc())});
    std::string text;
    for (const std::string& word : args)
        text += (text.empty() ? "" : " ") + word;
    if (!setBiosVersion(model.pc(), text))
        return fail("the BIOS version is too long");
    return done();
}

VerbAnswer ecVersion(EcModel& model, const Args& args)
{
    if (args.empty())
        return done({versionText(runningVersion(model.flashMode().ram))});
    const auto version = parseVersion(args[0]);
    if (!version)
        return fail("usage: ec-version MAJOR.MINOR.BUILD, each 0 to 255");
    setRunningVersion(model.flashMode().ram, *version);
    return done();
}

VerbAnswer powerCycle(EcModel& model, const Args&)
{
    const bool fromFlash = imageVersion(model.flashChip()).has_value();
    model.powerCycle();
    return done({"runs " + versionText(runningVersion(model.flashMode().ram))
                 + (fromFlash ? " from its flash" : " as before: its flash holds no image that checks")});
}

} // namespace

void addPcState(const EcModel& model, std::vector<std::string>& lines)
{
    const std::string bios = biosVersion(model.pc());
    if (!bios.empty())
        lines.push_back("bios-version " + bios);
}

const std::vector<Verb>& pcVerbs()
{
    static const std::vector<Verb> verbs = {
        {"bios-version", 0, 16, "bios-version [TEXT]", biosVersionVerb},
        {"ec-version", 0, 1, "ec-version [MAJOR.MINOR.BUILD]", ecVersion},
        {"power-cycle", 0, 0, "power-cycle", powerCycle},
    };
    return verbs;
}

} // namespace vorn::ecsim::verbs
