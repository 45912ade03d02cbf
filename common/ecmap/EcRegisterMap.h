/*
 * Holds compile-time constants and one lookup, so it keeps no state and needs no setup before use.
 * The numbers fall into separate address spaces: the two host ports, the xdata registers from
 * 0x046E to 0x06CD, and an address inside the EEPROM; an address from one means nothing in
 * another. The values and bit masks that belong to them follow. The accessory table at the end
 * turns a model code into its pipe word and log text.
 */
#pragma once
// Everything of the embedded controller that the service uses: the host
// interface, the xdata registers, the application commands and events, the
// EEPROM address and the accessory codes. Plain C++ so that the EC simulator
// builds against the same names.

#include <cstdint>

namespace vornDeviceInfos::ec {

// Host interface ports and status bits.
inline constexpr std::uint16_t EC_SC = 0x6C;   // read: status, write: command
inline constexpr std::uint16_t EC_DATA = 0x68; // data in both directions
// As in the ACPI embedded controller interface, OBF set means a byte waits for the host to read,
// and IBF set means the controller has not yet taken the host's last byte, so the host must not
// write another. Both are masks: status 0x03 has both set.
inline constexpr std::uint8_t EC_STATUS_OBF = 0x01;
inline constexpr std::uint8_t EC_STATUS_IBF = 0x02;

// Host commands.
inline constexpr std::uint8_t EC_CMD_XDATA_READ = 0x92;
inline constexpr std::uint8_t EC_CMD_XDATA_WRITE = 0x93;

// Xdata registers.
inline constexpr std::uint16_t XEC_FAN_MODE = 0x046E;
inline constexpr std::uint16_t XEC_APP_EVENT = 0x04A4;
inline constexpr std::uint16_t XEC_APP_EVENT_DATA = 0x04A5;
inline constexpr std::uint16_t EC_POWERMODE_PL_CTRL = 0x04A7;
inline constexpr std::uint16_t EC_POWERMODE_PL1 = 0x04A8;
inline constexpr std::uint16_t EC_POWERMODE_PL2 = 0x04A9;
inline constexpr std::uint16_t EC_POWERMODE_PL4 = 0x04AA;
inline constexpr std::uint16_t EC_POWERMODE_PL1_CHECK = 0x04AB;
inline constexpr std::uint16_t EC_POWERMODE_PL2_CHECK = 0x04AC;
inline constexpr std::uint16_t EC_POWERMODE_PL4_CHECK = 0x04AD;
inline constexpr std::uint16_t XEC_APP_CMD = 0x04B0;
// The same address as XEC_APP_CMD, and the colour registers below are its first three data bytes.
// A colour write therefore overwrites whatever another application command has placed there, so
// the two must not be interleaved.
inline constexpr std::uint16_t XEC_RGB_CMD = XEC_APP_CMD;
inline constexpr std::uint16_t XEC_APP_CMD_DATA0 = 0x04B1;
inline constexpr std::uint16_t XEC_APP_CMD_DATA1 = 0x04B2;
inline constexpr std::uint16_t XEC_APP_CMD_DATA2 = 0x04B3;
inline constexpr std::uint16_t XEC_APP_CMD_DATA3 = 0x04B4;
inline constexpr std::uint16_t XEC_APP_CMD_DATA4 = 0x04B5;
inline constexpr std::uint16_t XEC_APP_CMD_DATA5 = 0x04B6;
inline constexpr std::uint16_t XEC_APP_CMD_DATA6 = 0x04B7;
inline constexpr std::uint16_t XEC_RGB_RED = XEC_APP_CMD_DATA0;
inline constexpr std::uint16_t XEC_RGB_GREEN = XEC_APP_CMD_DATA1;
inline constexpr std::uint16_t XEC_RGB_BLUE = XEC_APP_CMD_DATA2;
inline constexpr std::uint16_t XEC_POWER_SUPPLY_MODE = 0x04FC;
inline constexpr std::uint16_t XEC_POWER_MODE = 0x04FE;
inline constexpr std::uint16_t XEC_BATTERY_NUM = 0x050F;
inline constexpr std::uint16_t XEC_CHARGING_STATUS = 0x0570;
inline constexpr std::uint16_t eep_data = 0x0620;
inline constexpr std::uint16_t eep_status = 0x0640;
inline constexpr std::uint16_t eep_cmd = 0x0641;
// A 16-bit EEPROM address is split over two registers: EEP_SMART_CHARGING, 0x0033, is 0x33 here
// and 0x00 in eep_addr_hi.
inline constexpr std::uint16_t eep_addr_lo = 0x0642;
inline constexpr std::uint16_t eep_addr_hi = 0x0643;
inline constexpr std::uint16_t eep_count = 0x0644;
inline constexpr std::uint16_t XEC_MCU_LINK_STATUS = 0x06A0;
inline constexpr std::uint16_t XEC_MCU_VER1 = 0x06A4;
inline constexpr std::uint16_t XEC_MCU_VER2 = 0x06A5;
inline constexpr std::uint16_t XEC_MCU_LINK_MODEL = 0x06A6;
inline constexpr std::uint16_t XEC_MCU_HW_VER = 0x06A7;
inline constexpr std::uint16_t XEC_MCU_UPDATE_CTRL = 0x06C1;
// Not next to XEC_MCU_VER1 and XEC_MCU_VER2, at 0x06A4 and 0x06A5, so the three cannot be read as
// one run.
inline constexpr std::uint16_t XEC_MCU_VER0 = 0x06C2;
inline constexpr std::uint16_t XEC_ZUNO_CHARGING_STATUS = 0x06CC;
inline constexpr std::uint16_t XEC_ZUNO_BATTERY_NUM = 0x06CD;

// Values and bits of the registers above.
inline constexpr std::uint8_t MCU_LINK_LINKED = 4;
inline constexpr std::uint8_t MCU_UPDATE_ENABLE = 0x20;
inline constexpr std::uint8_t MCU_BOOT_SELECT = 0x08;
inline constexpr std::uint8_t MCU_RESET_PULSE = 0x10;
inline constexpr std::uint8_t CHARGING_BIT = 0x01;      // XEC_CHARGING_STATUS
inline constexpr std::uint8_t ZUNO_CHARGING_BIT = 0x02; // XEC_ZUNO_CHARGING_STATUS
inline constexpr std::uint8_t APP_EVENT_DATA_BY_KEY = 0x04;
inline constexpr std::uint8_t PL_CTRL_AUTOMATIC = 0;
inline constexpr std::uint8_t PL_CTRL_MANUAL = 1;
inline constexpr std::uint8_t PL_CTRL_UNLIMITED = 2;
// The numbers do not rise with power: low is 2, above balance at 1, so modes can be compared for
// equality but not for order.
inline constexpr std::uint8_t POWER_MODE_BALANCE = 1;
inline constexpr std::uint8_t POWER_MODE_LOW = 2;
inline constexpr std::uint8_t POWER_MODE_HIGH = 4;
// Busy is zero, so a mask test cannot find it; compare the whole byte.
inline constexpr std::uint8_t EEP_STATUS_BUSY = 0;
inline constexpr std::uint8_t EEP_STATUS_DONE = 1;
inline constexpr std::uint8_t EEP_CMD_READ = 1;
inline constexpr std::uint8_t EEP_CMD_WRITE = 2;

// EEPROM.
inline constexpr std::uint16_t EEP_SMART_CHARGING = 0x33;
inline constexpr std::uint8_t SMART_CHARGING_ON = 0x50;
inline constexpr std::uint8_t SMART_CHARGING_OFF = 0x00;

// Application commands, written to XEC_APP_CMD after their data bytes.
inline constexpr std::uint8_t APP_CMD_PEG_STATE = 0x10;
inline constexpr std::uint8_t APP_EC_RGB_READ = 0x11;
inline constexpr std::uint8_t APP_EC_RGB_WRITE = 0x12;
inline constexpr std::uint8_t APP_EC_SN_READ = 0x13;
inline constexpr std::uint8_t APP_EC_LED_READ = 0x15;
inline constexpr std::uint8_t APP_EC_LED_WRITE = 0x16;
inline constexpr std::uint8_t APP_EC_WAKEUP_WRITE = 0x19;

// GPU state byte of APP_CMD_PEG_STATE.
inline constexpr std::uint8_t PEG_STATE_PRESENT = 0x01;
// One bit each, so the states combine with OR: PRESENT and DRIVER give 0x03, all three give 0x07.
inline constexpr std::uint8_t PEG_STATE_DRIVER = 0x02;
inline constexpr std::uint8_t PEG_STATE_STARTED = 0x04;

// Application events read from XEC_APP_EVENT.
inline constexpr std::uint8_t APP_EVENT_NONE = 0;
// Events reuse the numbers of commands: 0x11 is APP_EC_RGB_READ in XEC_APP_CMD but
// APP_EVENT_GPU_DISENGAGE in XEC_APP_EVENT.
inline constexpr std::uint8_t APP_EVENT_GPU_DISENGAGE = 0x11;
inline constexpr std::uint8_t APP_EVENT_GPU_CONNECT = 0x12;
inline constexpr std::uint8_t APP_EVENT_GPU_BAN = 0x13;

// Accessory codes of XEC_MCU_LINK_MODEL.
inline constexpr std::uint8_t ACCESSORY_DOCK = 1;
inline constexpr std::uint8_t ACCESSORY_GRAPHICS = 2;
inline constexpr std::uint8_t ACCESSORY_GRAPHICS_DUNE = 3;
inline constexpr std::uint8_t ACCESSORY_ZUNO = 4;
inline constexpr std::uint8_t ACCESSORY_GRAPHICS_CIRRA = 5;

// The accessory type word pushed on the pipe and the log text of the first
// detection, per accessory code; nullptr for an unknown code.
struct AccessoryCode {
    std::uint8_t code;
    // Not unique: codes 2 and 3 both give "graphics", so the word cannot be turned back into a
    // code.
    const char* typeWord;
    const char* detectionLog;
};

inline constexpr AccessoryCode kAccessoryCodes[] = {
    {ACCESSORY_DOCK, "dock", "Connected accessory is dock!"},
    {ACCESSORY_GRAPHICS, "graphics", "Connected accessory is graphics!"},
    {ACCESSORY_GRAPHICS_DUNE, "graphics", "Connected accessory is graphicsdune!"},
    {ACCESSORY_ZUNO, "zuno", "Connected accessory is Zuno!"},
    {ACCESSORY_GRAPHICS_CIRRA, "graphicscirra", "Connected accessory is Graphics Cirra!"},
};

inline constexpr const char* kNoAccessoryWord = "disconnected";
inline constexpr const char* kUnknownAccessoryLog = "Unknown accessory: ";

// Scans the table in order and returns a pointer into it, which stays valid for the whole run.
// Code 3 returns the third row; 0 or 6 matches no row and gives nullptr, which a caller must test
// before use.
inline constexpr const AccessoryCode* findAccessoryCode(std::uint8_t code)
{
    for (const AccessoryCode& entry : kAccessoryCodes) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

} // namespace vornDeviceInfos::ec
