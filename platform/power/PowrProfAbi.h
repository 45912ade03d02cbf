#pragma once
// The entry points of the power library as the control centre resolves them
// by name: scheme activation, the AC and DC value index of a power setting,
// and the suspend call. Plain C, so that the loader and the library agree
// on nothing but these shapes. Results are the system's error codes (0 for
// success); the suspend call answers non-zero for success.

#include <stdint.h>

extern "C" {

struct PowrProfGuid {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
};

// The active scheme is handed out in memory from malloc(); the caller frees it.
typedef uint32_t (*PowerSetActiveSchemeFunction)(void* userRootPowerKey, const PowrProfGuid* scheme);
typedef uint32_t (*PowerGetActiveSchemeFunction)(void* userRootPowerKey, PowrProfGuid** activeScheme);
typedef uint32_t (*PowerWriteValueIndexFunction)(void* rootPowerKey, const PowrProfGuid* scheme,
                                                 const PowrProfGuid* subGroup, const PowrProfGuid* setting,
                                                 uint32_t valueIndex);
typedef uint32_t (*PowerReadValueIndexFunction)(void* rootPowerKey, const PowrProfGuid* scheme,
                                                const PowrProfGuid* subGroup, const PowrProfGuid* setting,
                                                uint32_t* valueIndex);
typedef uint8_t (*SetSuspendStateFunction)(uint8_t hibernate, uint8_t force, uint8_t wakeupEventsDisabled);

} // extern "C"
