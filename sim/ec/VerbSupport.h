#pragma once
// What the verb handlers share: the verb table entry and an argument reader
// that parses numbers (decimal or 0x hexadecimal), counts and switches and
// remembers the first argument that was wrong.

#include "ec/EcModel.h"
#include "ec/ScenarioVerbs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorn::ecsim::verbs {

using Args = std::vector<std::string>;

struct Verb {
    const char* name;
    std::size_t minArgs;
    std::size_t maxArgs;
    const char* usage;
    VerbAnswer (*run)(EcModel& model, const Args& args);
};

class ArgReader {
public:
    explicit ArgReader(const Args& args) : m_args(args) {}

    long number(std::size_t index, long min, long max);
    std::uint8_t byte(std::size_t index) { return static_cast<std::uint8_t>(number(index, 0, 0xFF)); }
    std::uint16_t address(std::size_t index)
    {
        return static_cast<std::uint16_t>(number(index, 0, 0xFFFF));
    }
    // A count of reads or polls, or "forever".
    int count(std::size_t index);
    bool onOff(std::size_t index);
    bool is(std::size_t index, const char* word) const
    {
        return index < m_args.size() && m_args[index] == word;
    }
    std::size_t size() const { return m_args.size(); }

    bool ok() const { return m_error.empty(); }
    VerbAnswer failure() const { return {false, {m_error}}; }

private:
    void reject(std::size_t index, const char* expected);

    const Args& m_args;
    std::string m_error;
};

VerbAnswer done(std::vector<std::string> lines = {});
// Sets a switch from "on" or "off".
VerbAnswer setSwitch(bool& knob, const Args& args);
VerbAnswer fail(std::string message);
std::string hex(unsigned value, int digits);

// accessory CODE FIELD [VALUE...]
VerbAnswer accessoryVerb(EcModel& model, const Args& args);

const std::vector<Verb>& scenarioVerbs();
const std::vector<Verb>& faultVerbs();
const std::vector<Verb>& observationVerbs();
const std::vector<Verb>& flashVerbs();
const std::vector<Verb>& pcVerbs();

// The flash interface's part of the saved state: identities, ports, RAM and
// BRAM (the flash contents are saved on their own).
void addFlashState(const EcModel& model, std::vector<std::string>& lines);
// The PC's part: its BIOS version.
void addPcState(const EcModel& model, std::vector<std::string>& lines);

} // namespace vorn::ecsim::verbs
