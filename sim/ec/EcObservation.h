#pragma once
// What the simulated EC saw: per-port counters, protocol errors and traces of
// port accesses, xdata accesses, application commands, graphics-card states
// and update-control writes, so that tests can assert exact sequences.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorn::ecsim {

struct PortCounter {
    std::uint64_t reads = 0;
    std::uint64_t writes = 0;
};

struct PortCounters {
    PortCounter command; // 0x6C and the second command port: status reads, command writes
    PortCounter data;    // 0x68 and the second data port
    PortCounter superIo; // the Super I/O index and data ports and the BRAM ports
    PortCounter other;   // any other port: never touched by a correct host
};

struct ProtocolErrors {
    std::uint64_t writeWhileIbf = 0;
    std::uint64_t dataWhileIdle = 0;
    std::uint64_t unknownCommand = 0;
    std::uint64_t commandInSequence = 0;
    std::uint64_t readWithoutObf = 0;
    std::uint64_t unknownApplicationCommand = 0;

    std::uint64_t total() const
    {
        return writeWhileIbf + dataWhileIdle + unknownCommand + commandInSequence
            + readWithoutObf + unknownApplicationCommand;
    }
};

struct PortAccess {
    std::uint16_t port;
    bool write;
    std::uint8_t value;
    bool operator==(const PortAccess& other) const
    {
        return port == other.port && write == other.write && value == other.value;
    }
};

struct XdataAccess {
    bool write;
    std::uint16_t address;
    std::uint8_t value;
    bool answered; // reads only: whether the EC produced the output byte
    bool operator==(const XdataAccess& other) const
    {
        return write == other.write && address == other.address && value == other.value
            && answered == other.answered;
    }
};

struct ApplicationCommand {
    std::uint8_t code;
    std::array<std::uint8_t, 7> data; // XEC_APP_CMD_DATA0..6 when the code was written
    bool known;
};

// One SPI transaction of the flash chip, from select to its end.
struct SpiTransaction {
    std::uint32_t address;  // the three address bytes, where the opcode takes them
    std::uint32_t bytesOut; // bytes shifted out after the opcode
    std::uint32_t bytesIn;
    std::uint8_t opcode;
    bool refused;           // a write the chip did not carry out (no write enable, protected, busy)
    bool operator==(const SpiTransaction& other) const
    {
        return opcode == other.opcode && address == other.address && bytesOut == other.bytesOut
            && bytesIn == other.bytesIn && refused == other.refused;
    }
};

// A trace that keeps the newest entries only, so that a long run stays small.
// Plain fixed-size data, so that it can live in the segment that ecsimd shares.
template <typename Entry, std::size_t Capacity>
class BoundedTrace {
public:
    void add(const Entry& entry)
    {
        m_entries[(m_first + m_size) % Capacity] = entry;
        if (m_size == Capacity)
            m_first = (m_first + 1) % Capacity;
        else
            ++m_size;
    }
    // Oldest first.
    std::vector<Entry> entries() const
    {
        std::vector<Entry> list;
        list.reserve(m_size);
        for (std::size_t i = 0; i < m_size; ++i)
            list.push_back(m_entries[(m_first + i) % Capacity]);
        return list;
    }
    std::size_t size() const { return m_size; }
    void clear() { m_first = m_size = 0; }

private:
    std::array<Entry, Capacity> m_entries;
    std::size_t m_first = 0;
    std::size_t m_size = 0;
};

struct EcObservation {
    PortCounters counters;
    ProtocolErrors errors;
    BoundedTrace<PortAccess, (1u << 20)> ports;
    BoundedTrace<XdataAccess, (1u << 16)> xdata;
    BoundedTrace<ApplicationCommand, (1u << 12)> applicationCommands;
    BoundedTrace<std::uint8_t, (1u << 12)> graphicsStates;
    BoundedTrace<std::uint8_t, (1u << 12)> updateControlWrites;
    BoundedTrace<SpiTransaction, (1u << 19)> spi; // a 200 KB image programmed byte by byte fits
    BoundedTrace<std::uint8_t, (1u << 12)> flashModeEnds; // the bytes that left flash mode

    // In place: the traces are too large for a temporary.
    void clear()
    {
        counters = {};
        errors = {};
        ports.clear();
        xdata.clear();
        applicationCommands.clear();
        graphicsStates.clear();
        updateControlWrites.clear();
        spi.clear();
        flashModeEnds.clear();
    }
};

} // namespace vorn::ecsim
