// accessory CODE FIELD [VALUE...]: sets or reads what one accessory keeps,
// attached or not.
#include "ec/VerbSupport.h"
#include "ecmap/EcRegisterMap.h"

namespace vorn::ecsim::verbs {

namespace {

// One accessory field by its name on the command line. The pointers lead into the state handed in,
// so the same entry serves reading and writing, and their number is the number of values the field
// takes. They are valid only as long as that state.
struct Field {
    const char* name;
    std::vector<std::uint8_t*> (*bytes)(AccessoryState& accessory);
    std::uint8_t bit; // non-zero: the field is this bit of its byte, given as 0 or 1
};

const std::vector<Field>& fields()
{
    static const std::vector<Field> table = {
        {"versions", [](AccessoryState& a) {
             return std::vector<std::uint8_t*>{&a.version0, &a.version1, &a.version2}; }, 0},
        {"hardware", [](AccessoryState& a) { return std::vector<std::uint8_t*>{&a.hardwareVersion}; }, 0},
        {"led", [](AccessoryState& a) { return std::vector<std::uint8_t*>{&a.ledState}; }, 0},
        {"colour", [](AccessoryState& a) {
             return std::vector<std::uint8_t*>{&a.colour[0], &a.colour[1], &a.colour[2]}; }, 0},
        {"zuno-led", [](AccessoryState& a) { return std::vector<std::uint8_t*>{&a.zunoLedLevel}; }, 0},
        {"wakeup", [](AccessoryState& a) { return std::vector<std::uint8_t*>{&a.wakeUpValue}; }, 0},
        {"battery", [](AccessoryState& a) { return std::vector<std::uint8_t*>{&a.batteryLevel}; }, 0},
        {"charging", [](AccessoryState& a) { return std::vector<std::uint8_t*>{&a.chargingStatus}; },
         vornDeviceInfos::ec::ZUNO_CHARGING_BIT},
        {"serial", [](AccessoryState& a) {
             std::vector<std::uint8_t*> bytes;
             // Values follow the register order, lowest first: 1 2 3 4 5 6 7 is the serial number
             // that the service reports as 07060504030201.
             for (std::uint8_t& b : a.serialNumber)
                 bytes.push_back(&b);
             return bytes; }, 0},
    };
    return table;
}

std::string fieldNames()
{
    std::string names;
    for (const Field& field : fields())
        names += std::string(names.empty() ? "" : ", ") + field.name;
    return names;
}

} // namespace

// With only a code and a field it answers the current values, separated by spaces; with values it
// sets every byte of the field or none.
VerbAnswer accessoryVerb(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const std::uint8_t code = in.byte(0);
    if (!in.ok())
        return in.failure();
    const Field* field = nullptr;
    for (const Field& candidate : fields())
        field = args[1] == candidate.name ? &candidate : field;
    if (!field)
        return fail("unknown accessory field \"" + args[1] + "\"; fields: " + fieldNames());

    // Work on a copy, so that a refused value changes nothing.
    AccessoryState state = model.xdata().accessoryState(code);
    const std::vector<std::uint8_t*> bytes = field->bytes(state);
    if (args.size() == 2) {
        std::string values;
        for (const std::uint8_t* byte : bytes) {
            // A bit field shows 1 when its bit is set, whatever the position of that bit in the
            // byte.
            const unsigned value = field->bit ? (*byte & field->bit ? 1u : 0u) : *byte;
            values += (values.empty() ? "" : " ") + std::to_string(value);
        }
        return done({values});
    }
    // The code and the field name take the first two places, so colour needs 3 + 2 = 5 arguments
    // and serial 7 + 2 = 9.
    if (args.size() != bytes.size() + 2)
        return fail(std::string(field->name) + " takes " + std::to_string(bytes.size()) + " values");
    // Setting a bit field replaces the whole byte, so its other bits become 0. Bad values are not
    // checked one by one: the reader is asked once after the loop, before the copy goes back to
    // the model.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        *bytes[i] = field->bit ? (in.number(i + 2, 0, 1) ? field->bit : 0) : in.byte(i + 2);
    if (!in.ok())
        return in.failure();
    model.xdata().accessory(code) = state;
    return done();
}

} // namespace vorn::ecsim::verbs
