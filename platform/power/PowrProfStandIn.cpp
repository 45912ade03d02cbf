// The stand-in power library "powrprof": the entry points the control centre
// resolves, over the simulated store of the three standard schemes. It never
// suspends the machine: a suspend request is counted in the store.

#include "PowrProfAbi.h"
#include "SimulatedPowerStore.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

using vorn::power::SimulatedPowerStore;

namespace {

constexpr uint32_t errorSuccess = 0;
constexpr uint32_t errorFileNotFound = 2;
constexpr uint32_t errorWriteFault = 29;
constexpr uint32_t errorInvalidParameter = 87;

constexpr const char* balancedScheme = "381b4222-f694-41f0-9685-ff5bb260df2e";
// These are compared as plain strings with the output of text(), so a GUID added here must be in
// lower case, with hyphens and without braces.
constexpr const char* knownSchemes[] = {
    "a1841308-3541-4fab-bc81-f71556f20b4a", // power saver
    "8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c", // high performance
    balancedScheme,
};
constexpr const char* buttonsSubGroup = "4f971e89-eebd-4455-a8de-9e59040e7347";
constexpr const char* sleepButtonSetting = "96996bc0-ad50-47ec-923b-6f41874dd9eb";
constexpr const char* defaultAction = "1"; // sleep

// Held from loading the store to saving it. Each call builds its own store from the file and
// save() rewrites that file whole, so without the lock two threads could each write back a copy
// that lacks the other's change.
std::mutex storeMutex;

std::string text(const PowrProfGuid& guid)
{
    // 32 hex digits, 4 hyphens and the terminating null make 37.
    char buffer[37];
    std::snprintf(buffer, sizeof buffer, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  guid.data1, guid.data2, guid.data3, guid.data4[0], guid.data4[1], guid.data4[2],
                  guid.data4[3], guid.data4[4], guid.data4[5], guid.data4[6], guid.data4[7]);
    return buffer;
}

bool parse(const std::string& value, PowrProfGuid* guid)
{
    // The %x conversions write unsigned int, wider than data2, data3 and the bytes of data4, so
    // the parts land in locals first. The caller's guid stays untouched unless all eleven were
    // read.
    unsigned int d1 = 0, d2 = 0, d3 = 0, d4[8] = {};
    if (std::sscanf(value.c_str(), "%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x", &d1, &d2, &d3, &d4[0],
                    &d4[1], &d4[2], &d4[3], &d4[4], &d4[5], &d4[6], &d4[7])
        != 11)
        return false;
    guid->data1 = d1;
    guid->data2 = static_cast<uint16_t>(d2);
    guid->data3 = static_cast<uint16_t>(d3);
    for (int i = 0; i < 8; ++i)
        guid->data4[i] = static_cast<uint8_t>(d4[i]);
    return true;
}

bool isKnownScheme(const std::string& scheme)
{
    for (const char* known : knownSchemes) {
        if (scheme == known)
            return true;
    }
    return false;
}

bool isSleepButton(const PowrProfGuid* subGroup, const PowrProfGuid* setting)
{
    return text(*subGroup) == buttonsSubGroup && text(*setting) == sleepButtonSetting;
}

// A knob set for the function, or for the function on this scheme.
std::string knob(const SimulatedPowerStore& store, const char* kind, const char* function,
                 const std::string& scheme = {})
{
    // For "fail" and PowerSetActiveScheme the general key is fail.PowerSetActiveScheme; the same
    // key followed by a dot and the scheme's GUID takes precedence if its value is not empty.
    const std::string key = std::string(kind) + '.' + function;
    const std::string forScheme = scheme.empty() ? std::string() : store.value(key + '.' + scheme);
    return forScheme.empty() ? store.value(key) : forScheme;
}

// The scripted failure code of the call; 0 when it is to go through.
uint32_t fault(const SimulatedPowerStore& store, const char* function, const std::string& scheme = {})
{
    const std::string code = knob(store, "fail", function, scheme);
    // Text that does not start with a number reads as 0, which lets the call through. A scheme's
    // own entry of 0 therefore exempts it from a general failure code, since knob() returns that
    // "0" first.
    return code.empty() ? errorSuccess : static_cast<uint32_t>(std::strtoul(code.c_str(), nullptr, 10));
}

uint32_t saved(SimulatedPowerStore& store)
{
    return store.save() ? errorSuccess : errorWriteFault;
}

// Both write entry points end here: function picks the scripted knobs, acOrDc the key. Writing 3
// on AC for the balanced scheme stores 381b4222-f694-41f0-9685-ff5bb260df2e.ac=3.
uint32_t writeValue(const char* function, const char* acOrDc, const PowrProfGuid* scheme,
                    const PowrProfGuid* subGroup, const PowrProfGuid* setting, uint32_t valueIndex)
{
    if (!scheme || !subGroup || !setting)
        return errorInvalidParameter;
    std::lock_guard<std::mutex> lock(storeMutex);
    SimulatedPowerStore store(SimulatedPowerStore::defaultPath());
    const std::string name = text(*scheme);
    // Asked before the scheme and setting are checked, so a scripted code is returned even for a
    // scheme that would otherwise give errorFileNotFound.
    if (const uint32_t code = fault(store, function, name))
        return code;
    if (!isKnownScheme(name) || !isSleepButton(subGroup, setting))
        return errorFileNotFound;
    // Any non-empty value drops the write, "0" included. The store then has no change, so saved()
    // answers success without touching the file.
    if (knob(store, "drop", function, name).empty())
        store.setValue(name + '.' + acOrDc, std::to_string(valueIndex));
    return saved(store);
}

// Keeps the order of checks of writeValue(). The result is set only on success, and a scheme with
// nothing stored yet reads as 1 from defaultAction.
uint32_t readValue(const char* function, const char* acOrDc, const PowrProfGuid* scheme,
                   const PowrProfGuid* subGroup, const PowrProfGuid* setting, uint32_t* valueIndex)
{
    if (!scheme || !subGroup || !setting || !valueIndex)
        return errorInvalidParameter;
    std::lock_guard<std::mutex> lock(storeMutex);
    const SimulatedPowerStore store(SimulatedPowerStore::defaultPath());
    const std::string name = text(*scheme);
    if (const uint32_t code = fault(store, function, name))
        return code;
    if (!isKnownScheme(name) || !isSleepButton(subGroup, setting))
        return errorFileNotFound;
    *valueIndex = static_cast<uint32_t>(
        std::strtoul(store.value(name + '.' + acOrDc, defaultAction).c_str(), nullptr, 10));
    return errorSuccess;
}

} // namespace

// Keeps these functions visible to a lookup by name even if the library is built with hidden
// symbols; extern "C" keeps their names unmangled.
#define POWRPROF_EXPORT __attribute__((visibility("default")))

extern "C" {

POWRPROF_EXPORT uint32_t PowerSetActiveScheme(void*, const PowrProfGuid* scheme)
{
    if (!scheme)
        return errorInvalidParameter;
    std::lock_guard<std::mutex> lock(storeMutex);
    SimulatedPowerStore store(SimulatedPowerStore::defaultPath());
    const std::string name = text(*scheme);
    if (const uint32_t code = fault(store, "PowerSetActiveScheme", name))
        return code;
    if (!isKnownScheme(name))
        return errorFileNotFound;
    store.setValue("active", name);
    return saved(store);
}

POWRPROF_EXPORT uint32_t PowerGetActiveScheme(void*, PowrProfGuid** activeScheme)
{
    if (!activeScheme)
        return errorInvalidParameter;
    std::lock_guard<std::mutex> lock(storeMutex);
    const SimulatedPowerStore store(SimulatedPowerStore::defaultPath());
    // No scheme is passed, so only the general fail.PowerGetActiveScheme entry applies here.
    if (const uint32_t code = fault(store, "PowerGetActiveScheme"))
        return code;
    auto* guid = static_cast<PowrProfGuid*>(std::malloc(sizeof(PowrProfGuid)));
    if (!guid || !parse(store.value("active", balancedScheme), guid)) {
        // Reached with a null guid or with an "active" value that does not parse; free() accepts
        // null, and *activeScheme stays as the caller left it.
        std::free(guid);
        return errorFileNotFound;
    }
    *activeScheme = guid;
    return errorSuccess;
}

POWRPROF_EXPORT uint32_t PowerWriteACValueIndex(
    void*, const PowrProfGuid* scheme, const PowrProfGuid* subGroup, const PowrProfGuid* setting,
    uint32_t valueIndex)
{
    return writeValue("PowerWriteACValueIndex", "ac", scheme, subGroup, setting, valueIndex);
}

POWRPROF_EXPORT uint32_t PowerWriteDCValueIndex(
    void*, const PowrProfGuid* scheme, const PowrProfGuid* subGroup, const PowrProfGuid* setting,
    uint32_t valueIndex)
{
    return writeValue("PowerWriteDCValueIndex", "dc", scheme, subGroup, setting, valueIndex);
}

POWRPROF_EXPORT uint32_t PowerReadACValueIndex(
    void*, const PowrProfGuid* scheme, const PowrProfGuid* subGroup, const PowrProfGuid* setting,
    uint32_t* valueIndex)
{
    return readValue("PowerReadACValueIndex", "ac", scheme, subGroup, setting, valueIndex);
}

POWRPROF_EXPORT uint32_t PowerReadDCValueIndex(
    void*, const PowrProfGuid* scheme, const PowrProfGuid* subGroup, const PowrProfGuid* setting,
    uint32_t* valueIndex)
{
    return readValue("PowerReadDCValueIndex", "dc", scheme, subGroup, setting, valueIndex);
}

// Unlike the other entry points this answers 1 for success and 0 for failure, so a scripted code
// only decides that the call fails; its number is not passed on.
POWRPROF_EXPORT uint8_t SetSuspendState(uint8_t hibernate, uint8_t force,
                                                                uint8_t wakeupEventsDisabled)
{
    std::lock_guard<std::mutex> lock(storeMutex);
    SimulatedPowerStore store(SimulatedPowerStore::defaultPath());
    if (fault(store, "SetSuspendState") != errorSuccess)
        return 0;
    const std::string kind = hibernate ? "suspend.hibernate" : "suspend.sleep";
    // A missing count starts from "0", so the first request stores 1, and a stored 2 becomes 3.
    store.setValue(kind, std::to_string(std::strtoul(store.value(kind, "0").c_str(), nullptr, 10) + 1));
    // std::to_string takes the uint8_t flags as integers, giving digits such as hibernate=1 and
    // not raw characters.
    store.setValue("suspend.last", "hibernate=" + std::to_string(hibernate) + ",force=" + std::to_string(force)
                                       + ",wakeupEventsDisabled=" + std::to_string(wakeupEventsDisabled));
    return store.save() ? 1 : 0;
}

} // extern "C"
