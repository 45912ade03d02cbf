/*
 * Saves the EC's state as verb lines and runs such lines again. Saving walks the registers, the
 * EEPROM, the accessories, the link and the events, and writes mostly what differs from a fresh
 * model. A skipped value is therefore not restored by loading, which is why loading needs a model
 * fresh from power-on. Running hands each line to runVerb, the same entry that single verbs use.
 */
#include "ec/ScenarioState.h"

#include "ec/StateFile.h"
#include "ec/VerbSupport.h"
#include "ecmap/EcRegisterMap.h"

namespace vorn::ecsim {

namespace ec = vornDeviceInfos::ec;
using verbs::hex;

namespace {

// Each value gets a space in front, so the text can follow a field name directly: 1, 2 and 3 after
// "versions" give "versions 1 2 3".
std::string bytesText(std::initializer_list<unsigned> values)
{
    std::string text;
    for (unsigned value : values)
        text += " " + std::to_string(value);
    return text;
}

// Writes every accessory the model has a record of, attached or not, one line per field.
void addAccessories(const XdataSpace& xdata, std::vector<std::string>& lines)
{
    for (const auto& [code, a] : xdata.accessories()) {
        const std::string prefix = "accessory " + std::to_string(code) + " ";
        lines.push_back(prefix + "versions" + bytesText({a.version0, a.version1, a.version2}));
        lines.push_back(prefix + "hardware" + bytesText({a.hardwareVersion}));
        lines.push_back(prefix + "led" + bytesText({a.ledState}));
        lines.push_back(prefix + "colour" + bytesText({a.colour[0], a.colour[1], a.colour[2]}));
        lines.push_back(prefix + "zuno-led" + bytesText({a.zunoLedLevel}));
        lines.push_back(prefix + "wakeup" + bytesText({a.wakeUpValue}));
        lines.push_back(prefix + "battery" + bytesText({a.batteryLevel}));
        // The verb takes 0 or 1, so the charging bit is reduced to that instead of its mask value.
        lines.push_back(prefix + "charging"
                        + bytesText({a.chargingStatus & ec::ZUNO_CHARGING_BIT ? 1u : 0u}));
        std::string serial = prefix + "serial";
        for (std::uint8_t byte : a.serialNumber)
            serial += " " + std::to_string(byte);
        lines.push_back(serial);
    }
}

// An accessory that is attached and linked becomes one attach line, without versions because
// addAccessories has already written them. In any other mix the model code and the link status are
// set one by one, each only when not zero: code 5 with status 0 gives just the line for the code.
void addLink(const XdataSpace& xdata, std::vector<std::string>& lines)
{
    const std::uint8_t link = xdata.peek(ec::XEC_MCU_LINK_STATUS);
    const std::uint8_t code = xdata.attachedCode();
    if (code != 0 && link == ec::MCU_LINK_LINKED) {
        lines.push_back("attach " + std::to_string(code));
        return;
    }
    if (code != 0)
        lines.push_back("set " + hex(ec::XEC_MCU_LINK_MODEL, 4) + " " + std::to_string(code));
    if (link != 0)
        lines.push_back("set " + hex(ec::XEC_MCU_LINK_STATUS, 4) + " " + std::to_string(link));
}

// The current event is set through its registers, because an event line would put it into the
// queue instead. Queued events follow as event lines in the order the queue gives them.
void addEvents(const XdataSpace& xdata, std::vector<std::string>& lines)
{
    const AppEvent current = xdata.currentEvent();
    if (current.code != 0)
        lines.push_back("set " + hex(ec::XEC_APP_EVENT, 4) + " " + std::to_string(current.code));
    if (current.data != 0)
        lines.push_back("set " + hex(ec::XEC_APP_EVENT_DATA, 4) + " " + std::to_string(current.data));
    for (const AppEvent& queued : xdata.queuedEvents())
        lines.push_back("event " + std::to_string(queued.code) + " " + std::to_string(queued.data));
}

} // namespace

std::vector<std::string> stateAsVerbs(const EcModel& model)
{
    const XdataSpace& xdata = model.xdata();
    std::vector<std::string> lines = {kStateHeader};
    lines.push_back(xdata.hasPreset() ? "preset " + std::to_string(xdata.peek(ec::XEC_POWER_MODE))
                                      : std::string("preset none"));
    // The counter is wider than an address on purpose: a 16-bit one would wrap after 0xFFFF and
    // the loop would not end.
    for (unsigned address = 0; address < 0x10000; ++address) {
        const auto a = static_cast<std::uint16_t>(address);
        if (XdataSpace::isPlainStorage(a) && xdata.peek(a) != 0)
            lines.push_back("set " + hex(a, 4) + " " + std::to_string(xdata.peek(a)));
    }
    for (unsigned address = 0; address < EepromWindow::kSize; ++address) {
        const auto a = static_cast<std::uint16_t>(address);
        // EEPROM bytes are compared with their shipped values, not with zero, so a byte cleared to
        // zero is saved where the shipped one is not zero.
        if (xdata.eeprom().byteAt(a) != EepromWindow::shippedByte(a))
            lines.push_back("eeprom " + hex(a, 4) + " " + std::to_string(xdata.eeprom().byteAt(a)));
    }
    addAccessories(xdata, lines);
    addLink(xdata, lines);
    const std::uint8_t command = xdata.peek(ec::XEC_APP_CMD);
    if (command != 0)
        lines.push_back("set " + hex(ec::XEC_APP_CMD, 4) + " " + std::to_string(command));
    addEvents(xdata, lines);
    verbs::addFlashState(model, lines);
    verbs::addPcState(model, lines);
    return lines;
}

VerbAnswer runScript(EcModel& model, std::istream& script)
{
    std::string line;
    // Blank and comment lines count too, so the number matches the line in the script. Lines that
    // ran before a failing one keep their effect. Answers of successful lines are dropped.
    for (int number = 1; std::getline(script, line); ++number) {
        VerbAnswer answer = runVerb(model, line);
        if (!answer.ok) {
            answer.lines.front() = "line " + std::to_string(number) + ": " + answer.lines.front();
            return answer;
        }
    }
    return verbs::done();
}

} // namespace vorn::ecsim
