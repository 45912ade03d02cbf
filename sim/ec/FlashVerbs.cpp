// The flash interface as verbs: its ports, the EC's RAM, the SPI chip's
// identity, contents and faults, the Super I/O chip identity and the BRAM,
// and what the chip observed.
#include "ec/StateFile.h"
#include "ec/VerbSupport.h"

#include <algorithm>

namespace vorn::ecsim::verbs {

namespace {

std::string byteList(const std::uint8_t* bytes, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += (i ? " " : "") + hex(bytes[i], 2);
    return text;
}

// Four bytes of a chip identity.
VerbAnswer identity(const Args& args, std::array<std::uint8_t, 4>& id)
{
    ArgReader in(args);
    // The four bytes are parsed into a local array first, so an unreadable fourth byte leaves the
    // chip's identity as it was rather than half changed.
    std::array<std::uint8_t, 4> value{};
    for (std::size_t i = 0; i < value.size(); ++i)
        value[i] = in.byte(i);
    if (!in.ok())
        return in.failure();
    id = value;
    return done();
}

VerbAnswer spiId(EcModel& model, const Args& args)
{
    return identity(args, model.flashChip().state().jedecId);
}

VerbAnswer spiLegacyId(EcModel& model, const Args& args)
{
    return identity(args, model.flashChip().state().legacyId);
}

VerbAnswer spiSize(EcModel& model, const Args& args)
{
    ArgReader in(args);
    // The reader checks the range alone; setSize decides whether the size is a power of two, and
    // its refusal becomes the error text.
    const long size = in.number(0, 1, SpiFlashState::kMaxSize);
    if (!in.ok())
        return in.failure();
    if (!model.flashChip().setSize(static_cast<std::uint32_t>(size)))
        return fail("the size must be a power of two up to 16 MiB");
    return done();
}

// Both ports are read before either is set, so an error in the second keeps the old pair. The
// fixed command and data ports go on answering beside the new pair.
VerbAnswer ecPorts(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const std::uint16_t command = in.address(0);
    const std::uint16_t data = in.address(1);
    if (!in.ok())
        return in.failure();
    model.host().setSecondPorts(command, data);
    return done();
}

VerbAnswer ecRam(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const std::uint8_t address = in.byte(0);
    // The 0 is a filler for the one-argument form. The argument count, not the value, tells a read
    // from a write, so "ec-ram 7 0" does store a zero.
    const std::uint8_t value = args.size() > 1 ? in.byte(1) : 0;
    if (!in.ok())
        return in.failure();
    if (args.size() == 1)
        return done({std::to_string(model.flashMode().ram[address])});
    model.flashMode().ram[address] = value;
    return done();
}

VerbAnswer ack(EcModel& model, const Args& args)
{
    ArgReader in(args);
    // "none" becomes -1, which no byte can be, and FlashMode then answers nothing to 0xDC. A byte
    // other than 0x33 is still sent, but flash mode is not entered.
    const int value = args[0] == "none" ? -1 : in.byte(0);
    if (!in.ok())
        return in.failure();
    model.knobs().flash.ackByte = value;
    return done();
}

VerbAnswer ackLate(EcModel& model, const Args& args)
{
    ArgReader in(args);
    // "off" and 0 differ: with -1 the acknowledge waits the usual obfPolls, with 0 it has no polls
    // of its own to wait. The upper bound keeps the cast to int within range.
    const long polls = args[0] == "off" ? -1 : in.number(0, 0, 2000000000);
    if (!in.ok())
        return in.failure();
    model.knobs().flash.ackPolls = static_cast<int>(polls);
    return done();
}

VerbAnswer writeEnableStuck(EcModel& model, const Args& args)
{
    static const char* const words[] = {"stuck-clear", "stuck-set"};
    int value = -1;
    // The index in words is the stored value: stuck-clear gives 0, stuck-set 1. No match leaves
    // -1, which is also the value for off, so the next test has to tell off from an unknown word.
    for (int i = 0; i < 2; ++i)
        value = args[0] == words[i] ? i : value;
    if (value < 0 && args[0] != "off")
        return fail("usage: spi-wel stuck-set|stuck-clear|off");
    model.knobs().flash.writeEnableStuck = value;
    return done();
}

VerbAnswer bitFlip(EcModel& model, const Args& args)
{
    ArgReader in(args);
    // -1 stands for no flip, since 0 is a valid offset. The bound does not depend on the chip's
    // current size.
    const long offset = args[0] == "off" ? -1 : in.number(0, 0, SpiFlashState::kMaxSize - 1);
    if (!in.ok())
        return in.failure();
    model.knobs().flash.bitFlipOffset = offset;
    return done();
}

VerbAnswer busyPolls(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const long polls = in.number(0, 0, 1000000);
    if (!in.ok())
        return in.failure();
    model.knobs().flash.busyPolls = static_cast<int>(polls);
    return done();
}

// Makes one handler per on/off knob from a pointer to the FlashKnobs member, so a new switch needs
// its bool there and a table line, but no handler of its own.
template <bool FlashKnobs::*Knob>
VerbAnswer flashSwitch(EcModel& model, const Args& args)
{
    return setSwitch(model.knobs().flash.*Knob, args);
}

VerbAnswer flashByte(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const auto offset = static_cast<std::uint32_t>(in.number(0, 0, SpiFlashState::kMaxSize - 1));
    const std::uint8_t value = args.size() > 1 ? in.byte(1) : 0;
    if (!in.ok())
        return in.failure();
    if (args.size() == 1)
        return done({std::to_string(model.flashChip().byteAt(offset))});
    model.flashChip().setByteAt(offset, value);
    return done();
}

// flash-write OFFSET HEX: bytes written straight into the array, as the
// saved state gives the chip's contents back.
VerbAnswer flashWrite(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const auto offset = static_cast<std::uint32_t>(in.number(0, 0, SpiFlashState::kMaxSize - 1));
    if (!in.ok())
        return in.failure();
    const std::string& bytes = args[1];
    // Everything is checked before the first byte is stored, so a refused line changes nothing.
    // The digit test also keeps std::stoul from throwing on text it cannot convert.
    if (bytes.size() % 2 != 0 || bytes.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return fail("the bytes are pairs of hexadecimal digits");
    // Two digits make one byte: 64 digits at offset 4080 end at 4112, which a 4096-byte chip
    // refuses.
    if (offset + bytes.size() / 2 > model.flashChip().state().size)
        return fail("the bytes reach beyond the chip");
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        model.flashChip().setByteAt(offset + static_cast<std::uint32_t>(i / 2),
                                    static_cast<std::uint8_t>(std::stoul(bytes.substr(i, 2), nullptr, 16)));
    return done();
}

// Whether the chip is erased from the address for a stretch worth a line
// of its own (or to the end given).
bool erasedStretch(const SpiFlashChip& chip, std::uint32_t at, std::uint32_t end)
{
    // Shorter erased gaps stay inside a line as ff. Close to the end fewer than 32 erased bytes
    // are enough, because the loop stops at end, so a line does not carry an erased tail.
    constexpr std::uint32_t kStretch = 32;
    for (std::uint32_t i = at; i < end && i - at < kStretch; ++i)
        if (chip.byteAt(i) != 0xFF)
            return false;
    return true;
}

// The chip's contents as flash-write lines: each stretch that holds anything
// but erased bytes, in lines of at most kFlashWriteLineBytes.
void addFlashContents(const SpiFlashChip& chip, std::vector<std::string>& lines)
{
    static const char digits[] = "0123456789abcdef";
    // Bytes from touchedEnd on are not scanned. Taking the smaller value also keeps the lines
    // within the size that flashWrite checks against.
    const std::uint32_t end = std::min(chip.state().touchedEnd, chip.state().size);
    std::uint32_t at = 0;
    while (at < end) {
        // Erased bytes are skipped, not written, so the lines give the contents back in full only
        // on a chip that is erased beforehand.
        if (chip.byteAt(at) == 0xFF) {
            ++at;
            continue;
        }
        std::string bytes;
        const std::uint32_t start = at;
        // The byte at start is not 0xFF, so erasedStretch is false there and the line takes at
        // least that byte, which keeps the outer loop moving. With data at 0 and 40 and erased
        // bytes between, the line ends after byte 0 and another starts at 40; with data at 0 and
        // 11 the gap stays in the line, as far as kFlashWriteLineBytes allows.
        for (; at < end && at - start < kFlashWriteLineBytes && !erasedStretch(chip, at, end); ++at) {
            bytes += digits[chip.byteAt(at) >> 4];
            bytes += digits[chip.byteAt(at) & 0xF];
        }
        lines.push_back("flash-write " + hex(start, 6) + " " + bytes);
    }
}

// flash-read [OFFSET COUNT]: the bytes in lines of 32, the whole chip without arguments.
VerbAnswer flashRead(EcModel& model, const Args& args)
{
    const std::uint32_t size = model.flashChip().state().size;
    ArgReader in(args);
    const auto offset = args.empty() ? 0u : static_cast<std::uint32_t>(in.number(0, 0, size - 1));
    const auto count = args.empty() ? size : static_cast<std::uint32_t>(in.number(1, 0, size));
    if (!in.ok())
        return in.failure();
    if (args.size() == 1)
        return fail("usage: flash-read [OFFSET COUNT]");
    std::vector<std::string> lines;
    std::uint8_t row[32];
    for (std::uint32_t done = 0; done < count;) {
        // The last row takes what is left: a count of 70 gives rows of 32, 32 and 6 bytes, and a
        // count of 0 gives none.
        const std::uint32_t length = std::min<std::uint32_t>(32, count - done);
        for (std::uint32_t i = 0; i < length; ++i)
            row[i] = model.flashChip().byteAt(offset + done + i);
        lines.push_back(byteList(row, length));
        done += length;
    }
    return verbs::done(std::move(lines));
}

VerbAnswer flashStatus(EcModel& model, const Args&)
{
    // The bytes that took the EC out of flash mode follow the word, as FlashMode recorded them;
    // with none recorded the line is just "ends".
    std::string ends = "ends";
    for (const std::uint8_t byte : model.observation().flashModeEnds.entries())
        ends += " " + hex(byte, 2);
    const SpiFlashState& chip = model.flashChip().state();
    return done({std::string("mode ") + (model.flashMode().active ? "flash" : "normal"),
                 "status " + hex(model.flashChip().status(), 2), "size " + std::to_string(chip.size),
                 "id " + byteList(chip.jedecId.data(), 4), ends});
}

VerbAnswer spiLog(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const auto entries = model.observation().spi.entries();
    const std::size_t wanted = args.empty() ? entries.size() : static_cast<std::size_t>(in.number(0, 0, 1 << 30));
    if (!in.ok())
        return in.failure();
    std::vector<std::string> lines;
    // Keeps the last entries: 10 entries and a count of 3 start at index 7. Without the comparison
    // the unsigned subtraction would wrap when more are asked for than exist.
    for (std::size_t i = entries.size() > wanted ? entries.size() - wanted : 0; i < entries.size(); ++i) {
        const SpiTransaction& t = entries[i];
        lines.push_back(hex(t.opcode, 2) + " " + hex(t.address, 6) + " out " + std::to_string(t.bytesOut)
                        + " in " + std::to_string(t.bytesIn) + (t.refused ? " refused" : ""));
    }
    return done(std::move(lines));
}

VerbAnswer sioPort(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const std::uint16_t port = in.address(0);
    if (!in.ok())
        return in.failure();
    // These are the two customary index ports of Super I/O chips.
    if (port != 0x2E && port != 0x4E)
        return fail("the index port is 0x2E or 0x4E");
    model.superIo().state().indexPort = port;
    return done();
}

VerbAnswer sioChipId(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const std::uint16_t id = in.address(0);
    if (!in.ok())
        return in.failure();
    model.superIo().setChipId(id);
    return done();
}

VerbAnswer bramBase(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const int bank = static_cast<int>(in.number(0, 0, 1));
    const std::uint16_t base = in.address(1);
    if (!in.ok())
        return in.failure();
    model.superIo().setBramBase(bank, base);
    return done();
}

VerbAnswer bram(EcModel& model, const Args& args)
{
    ArgReader in(args);
    const auto bank = static_cast<std::size_t>(in.number(0, 0, 1));
    const std::uint8_t index = in.byte(1);
    const std::uint8_t value = args.size() > 2 ? in.byte(2) : 0;
    if (!in.ok())
        return in.failure();
    // Formed only after the arguments check: a bank of 0 or 1 and a byte as index stay within the
    // two banks of 256 bytes that addFlashState walks.
    std::uint8_t& byte = model.superIo().state().bram[bank][index];
    if (args.size() == 2)
        return done({std::to_string(byte)});
    byte = value;
    return done();
}

} // namespace

// Writes the chip, the ports, the RAM and the BRAM as verb lines that rebuild them when run in
// order. Each line must keep the form its verb takes, so a change to a verb's arguments needs the
// same change here. Fault switches and flash mode itself are not among these lines.
void addFlashState(const EcModel& model, std::vector<std::string>& lines)
{
    const SpiFlashState& chip = model.flashChip().state();
    lines.push_back("spi-id " + byteList(chip.jedecId.data(), 4));
    lines.push_back("spi-legacy-id " + byteList(chip.legacyId.data(), 4));
    // Comes ahead of the contents, because flashWrite refuses bytes beyond the size the chip has
    // at that moment.
    lines.push_back("spi-size " + std::to_string(chip.size));
    addFlashContents(model.flashChip(), lines);
    const auto& host = model.host().state();
    lines.push_back("ec-ports " + hex(host.secondCommandPort, 4) + " " + hex(host.secondDataPort, 4));
    // Zero bytes are left out, here and for the BRAM below, so the lines restore everything only
    // on a model whose bytes start at 0, as the RAM does after FlashMode::reset().
    for (std::size_t i = 0; i < model.flashMode().ram.size(); ++i) {
        if (model.flashMode().ram[i] != 0)
            lines.push_back("ec-ram " + hex(static_cast<unsigned>(i), 2) + " " + std::to_string(model.flashMode().ram[i]));
    }
    const SuperIo& sio = model.superIo();
    lines.push_back("sio-port " + hex(sio.state().indexPort, 2));
    lines.push_back("sio-chip-id " + hex(sio.chipId(), 4));
    for (int bank = 0; bank < 2; ++bank) {
        lines.push_back("bram-base " + std::to_string(bank) + " " + hex(sio.bramBase(bank), 4));
        for (std::size_t i = 0; i < 256; ++i) {
            const std::uint8_t byte = sio.state().bram[static_cast<std::size_t>(bank)][i];
            if (byte != 0)
                lines.push_back("bram " + std::to_string(bank) + " " + hex(static_cast<unsigned>(i), 2) + " "
                                + std::to_string(byte));
        }
    }
}

// The table is built at the first call and shared afterwards. The two numbers are the least and
// the most arguments. Handlers such as ack and flashWrite index args directly and rely on the
// least being met before the call; ecRam, flashByte and bram tell reading from writing by the
// count.
const std::vector<Verb>& flashVerbs()
{
    static const std::vector<Verb> verbs = {
        {"ec-ports", 2, 2, "ec-ports COMMAND DATA", ecPorts},
        {"ec-ram", 1, 2, "ec-ram ADDRESS [VALUE]", ecRam},
        {"ack", 1, 1, "ack BYTE|none", ack},
        {"ack-late", 1, 1, "ack-late POLLS|off", ackLate},
        {"end-stuck", 1, 1, "end-stuck on|off", flashSwitch<&FlashKnobs::endStuck>},
        {"probe-stuck", 1, 1, "probe-stuck on|off", flashSwitch<&FlashKnobs::probeNotTaken>},
        {"spi-id", 4, 4, "spi-id B0 B1 B2 B3", spiId},
        {"spi-legacy-id", 4, 4, "spi-legacy-id B0 B1 B2 B3", spiLegacyId},
        {"spi-size", 1, 1, "spi-size BYTES", spiSize},
        {"spi-busy-polls", 1, 1, "spi-busy-polls COUNT", busyPolls},
        {"spi-busy-stuck", 1, 1, "spi-busy-stuck on|off", flashSwitch<&FlashKnobs::busyStuck>},
        {"spi-wel", 1, 1, "spi-wel stuck-set|stuck-clear|off", writeEnableStuck},
        {"spi-bit-flip", 1, 1, "spi-bit-flip OFFSET|off", bitFlip},
        {"spi-erase-ignored", 1, 1, "spi-erase-ignored on|off", flashSwitch<&FlashKnobs::eraseIgnored>},
        {"spi-protect-blocks", 1, 1, "spi-protect-blocks on|off", flashSwitch<&FlashKnobs::protectBlocks>},
        {"spi-protect-busy", 1, 1, "spi-protect-busy on|off", flashSwitch<&FlashKnobs::busyWhileProtected>},
        {"spi-log", 0, 1, "spi-log [COUNT]", spiLog},
        {"flash-byte", 1, 2, "flash-byte OFFSET [VALUE]", flashByte},
        {"flash-write", 2, 2, "flash-write OFFSET HEX", flashWrite},
        {"flash-read", 0, 2, "flash-read [OFFSET COUNT]", flashRead},
        {"flash-status", 0, 0, "flash-status", flashStatus},
        {"sio-port", 1, 1, "sio-port 0x2E|0x4E", sioPort},
        {"sio-chip-id", 1, 1, "sio-chip-id ID", sioChipId},
        {"bram-base", 2, 2, "bram-base BANK BASE", bramBase},
        {"bram", 2, 3, "bram BANK INDEX [VALUE]", bram},
    };
    return verbs;
}

} // namespace vorn::ecsim::verbs
