/*
 * Checks whether a flash chip holds a valid firmware image and finds its version, and keeps the
 * running version in three bytes of RAM. An image starts with a text line of marker, version, body
 * size and byte sum, and the body follows the newline. A version comes back only if the line
 * parses, the body fits the chip and the sum agrees. EcModel::powerCycle() then stores it as the
 * running one.
 */
#include "ec/FirmwareImage.h"

#include <sstream>

namespace vorn::ecsim {

namespace {

constexpr char kMarker[] = "VORN-EC-FIRMWARE";
constexpr std::uint32_t kLongestHeader = 128;

// A plain decimal number up to the limit, nothing else.
std::optional<std::uint64_t> decimal(const std::string& text, std::uint64_t limit)
{
    // Ten digits reach 9999999999, which fits 64 bits, so the value cannot overflow before it
    // meets the limit. Leading zeros are accepted: "007" gives 7.
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value <= limit ? std::optional<std::uint64_t>(value) : std::nullopt;
}

} // namespace

std::optional<FirmwareVersion> parseVersion(const std::string& text)
{
    std::istringstream parts(text);
    std::uint8_t values[3] = {};
    std::string part;
    for (std::uint8_t& value : values) {
        // Too few parts fail here, as in "1.2"; an empty part fails in decimal().
        if (!std::getline(parts, part, '.'))
            return std::nullopt;
        const auto number = decimal(part, 255);
        if (!number)
            return std::nullopt;
        value = static_cast<std::uint8_t>(*number);
    }
    if (std::getline(parts, part))
        return std::nullopt;
    return FirmwareVersion{values[0], values[1], values[2]};
}

std::optional<FirmwareVersion> imageVersion(const SpiFlashChip& chip)
{
    const std::uint32_t chipSize = chip.state().size;
    std::string header;
    for (std::uint32_t at = 0; at < kLongestHeader && at < chipSize; ++at) {
        const char c = static_cast<char>(chip.byteAt(at));
        if (c == '\n')
            break;
        header += c;
    }
    // The added byte is the newline. If none was found, the header fills the 128 bytes or the
    // whole chip, and this size is one over the limit and is refused.
    const auto headerSize = static_cast<std::uint32_t>(header.size() + 1);
    if (headerSize > kLongestHeader || headerSize > chipSize)
        return std::nullopt;
    std::istringstream words(header);
    std::string marker, version, size, sum, extra;
    // The line must hold exactly four words; a fifth makes it invalid.
    if (!(words >> marker >> version >> size >> sum) || (words >> extra) || marker != kMarker)
        return std::nullopt;
    const auto parsed = parseVersion(version);
    // The check above keeps this subtraction from wrapping below zero.
    const auto bytes = decimal(size, chipSize - headerSize);
    const auto expected = decimal(sum, 0xFFFFFFFFu);
    if (!parsed || !bytes || !expected)
        return std::nullopt;
    std::uint32_t total = 0;
    // The sum is kept modulo 2^32. A body of 0x10 and 0xFF gives 271, and an empty one gives 0.
    for (std::uint32_t i = 0; i < *bytes; ++i)
        total += chip.byteAt(headerSize + i);
    return total == *expected ? parsed : std::nullopt;
}

FirmwareVersion runningVersion(const std::array<std::uint8_t, 256>& ram)
{
    return {ram[kFirmwareVersionRam], ram[kFirmwareVersionRam + 1], ram[kFirmwareVersionRam + 2]};
}

void setRunningVersion(std::array<std::uint8_t, 256>& ram, FirmwareVersion version)
{
    // The order major, minor, build must match the one in runningVersion().
    ram[kFirmwareVersionRam] = version.major;
    ram[kFirmwareVersionRam + 1] = version.minor;
    ram[kFirmwareVersionRam + 2] = version.build;
}

std::string versionText(FirmwareVersion version)
{
    // Version 1, 4, 7 becomes "1.4.7", and releaseText() gives its "1.4".
    return releaseText(version) + "." + std::to_string(version.build);
}

std::string releaseText(FirmwareVersion version)
{
    return std::to_string(version.major) + "." + std::to_string(version.minor);
}

} // namespace vorn::ecsim
