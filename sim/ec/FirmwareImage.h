#pragma once
// The firmware that the simulated EC runs, and how it tells its version.
//
// An image for the simulated EC starts with one line of ASCII text,
//     VORN-EC-FIRMWARE MAJOR.MINOR.BUILD SIZE SUM
// followed by SIZE bytes whose byte sum (32 bits, wrapping) is SUM; all
// numbers decimal, the version's parts 0 to 255. At power-on the EC runs the
// image in its flash chip when that line reads and the bytes behind it add
// up; otherwise (a chip never flashed, or a flash that failed) it goes on
// with the firmware it ran before. The firmware keeps its version in the
// EC's RAM at 0x07, 0x08 and 0x09 (major, minor, build), where the flash
// tool reads it with the EC command 0x80.

#include "ec/SpiFlashChip.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vorn::ecsim {

struct FirmwareVersion {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    std::uint8_t build = 0;

    bool operator==(const FirmwareVersion& other) const
    {
        return major == other.major && minor == other.minor && build == other.build;
    }
};

inline constexpr std::uint8_t kFirmwareVersionRam = 0x07;

// The version of the image in the chip, when the image checks.
std::optional<FirmwareVersion> imageVersion(const SpiFlashChip& chip);

FirmwareVersion runningVersion(const std::array<std::uint8_t, 256>& ram);
void setRunningVersion(std::array<std::uint8_t, 256>& ram, FirmwareVersion version);

// "MAJOR.MINOR.BUILD" and back.
std::string versionText(FirmwareVersion version);
std::optional<FirmwareVersion> parseVersion(const std::string& text);
// "MAJOR.MINOR", as the BIOS publishes the EC's release.
std::string releaseText(FirmwareVersion version);

} // namespace vorn::ecsim
