// The Super I/O configuration space, the chip identity, the BRAM and the two
// builders of the firmware version text.
#include "engine/FlashEngine.h"

namespace flasko {

// Reaches the Super I/O registers through an index port and the data port above it, finds the
// BRAM's own port pair there, and builds version texts from BRAM or EC memory. The index port and
// bank register chosen here are shared state that later BRAM reads use. EC memory goes through the
// EC handshake instead and needs neither.
std::uint16_t sioIndexPort = 0x2E;
std::uint8_t bramBankRegister = 0x60;

namespace {

constexpr std::uint8_t kExitRegister = 0x02;
constexpr std::uint8_t kDeviceRegister = 0x07;
constexpr std::uint8_t kActivateRegister = 0x30;
constexpr std::uint8_t kBramDevice = 0x10;
constexpr std::uint8_t kReadEcMemory = 0x80;

void setRegister(std::uint8_t reg, std::uint8_t value)
{
    PortOut(sioIndexPort, reg);
    PortOut(static_cast<std::uint16_t>(sioIndexPort + 1), value);
}

std::uint8_t readRegister(std::uint8_t reg)
{
    PortOut(sioIndexPort, reg);
    return PortIn(static_cast<std::uint16_t>(sioIndexPort + 1));
}

std::uint8_t readEcMemory(std::uint8_t address)
{
    // A write that gives up is not reported here, only marked for EcTimedOut.
    WriteEcCommand(kReadEcMemory);
    WriteEcData(address);
    return ReadEcData();
}

std::string hexDigits(unsigned value, int digits)
{
    char text[8];
    // The digits are a minimum width: 5 gives "5" or "05", while 0x1A gives "1A" even for one
    // digit.
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

} // namespace

void SetSioIndexPort(std::uint16_t port)
{
    sioIndexPort = port;
}

void SelectBramBank(int bank)
{
    // The register holds the base's high byte, the next one its low byte; any bank but 0 takes the
    // second pair.
    bramBankRegister = bank == 0 ? 0x60 : 0x62;
}

void EnterSioConfig()
{
    // The last key byte depends on the index port, so the port must be set before entry.
    const std::uint8_t last = sioIndexPort == 0x2E ? 0x55 : 0xAA;
    for (const std::uint8_t key : {std::uint8_t{0x87}, std::uint8_t{0x01}, std::uint8_t{0x55}, last})
        PortOut(sioIndexPort, key);
}

void ExitSioConfig()
{
    setRegister(kExitRegister, 0x02);
}

std::uint8_t ReadSioRegister(std::uint8_t reg)
{
    if (!portDriverReady)
        return 0;
    // Configuration mode stays open afterwards; ReadChipId closes it after its two reads.
    EnterSioConfig();
    return readRegister(reg);
}

std::uint16_t ReadChipId()
{
    EnterSioConfig();
    const std::uint8_t high = ReadSioRegister(0x20);
    const std::uint8_t low = ReadSioRegister(0x21);
    ExitSioConfig();
    return static_cast<std::uint16_t>(high * 256 + low);
}

void EnableBramDevice()
{
    EnterSioConfig();
    // The device is selected first, as the activate register acts on the selected device.
    setRegister(kDeviceRegister, kBramDevice);
    setRegister(kActivateRegister, 0x01);
    ExitSioConfig();
}

void ReadBramBase(std::uint8_t ldn, std::uint8_t& high, std::uint8_t& low)
{
    EnterSioConfig();
    setRegister(kDeviceRegister, ldn);
    high = readRegister(bramBankRegister);
    low = readRegister(static_cast<std::uint8_t>(bramBankRegister + 1));
    ExitSioConfig();
}

std::uint8_t ReadBramByte(std::uint8_t index)
{
    // Repeated for each byte, so a read relies on no earlier set-up of the device.
    EnableBramDevice();
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    ReadBramBase(kBramDevice, high, low);
    const auto base = static_cast<std::uint16_t>(high * 256 + low);
    // A bank that was never set up has no ports: touching 0 or 0xFFFF could hit anything.
    if (base == 0 || base == 0xFFFF)
        return 0xFF;
    PortOut(base, index);
    return PortIn(static_cast<std::uint16_t>(base + 1));
}

std::string ReadBramVersion(std::uint8_t start, int count, bool hexDisplay)
{
    std::uint8_t bytes[5] = {};
    // Bytes not read stay 0: a count of 1 with a first byte of 7 gives "7.0".
    const int read = count < 0 ? 0 : (count > 5 ? 5 : count);
    for (int i = 0; i < read; ++i)
        bytes[i] = ReadBramByte(static_cast<std::uint8_t>(start + i));
    if (count == 5) {
        std::string text;
        for (int i = 0; i < 5; ++i)
            text += (i ? std::string(" ") : std::string()) + static_cast<char>(bytes[i]);
        return text;
    }
    // Here the second byte is a character, not a hex number: 3 and 0x41 give "3A", otherwise
    // "3.65".
    if (hexDisplay)
        return std::to_string(bytes[0]) + static_cast<char>(bytes[1]);
    return std::to_string(bytes[0]) + "." + std::to_string(bytes[1]);
}

std::string ReadEcVersion(bool hexDisplay, std::uint8_t address, int count)
{
    const std::uint8_t b = readEcMemory(address);
    // Any count but 1 and 3 reads two bytes; the address wraps from 0xFF to 0.
    const std::uint8_t c = count != 1 ? readEcMemory(static_cast<std::uint8_t>(address + 1)) : 0;
    const std::uint8_t d = count == 3 ? readEcMemory(static_cast<std::uint8_t>(address + 2)) : 0;
    if (count == 1)
        return hexDisplay ? hexDigits(b, 1) : std::to_string(b);
    if (count == 3)
        return std::to_string(b) + "." + std::to_string(c) + "." + std::to_string(d);
    // Bytes 1 and 10 give "1.0A" in hex, else "1.10"; the first stays decimal.
    return std::to_string(b) + "." + (hexDisplay ? hexDigits(c, 2) : std::to_string(c));
}

} // namespace flasko
