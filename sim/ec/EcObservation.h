#pragma once
// What the simulated EC saw: per-port counters, protocol errors and traces of
// port accesses, xdata accesses, application commands, graphics-card states
// and update-control writes, so that tests can assert exact sequences.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>

namespace vorn::ecsim {

struct PortCounter {
    std::uint64_t reads = 0;
    std::uint64_t writes = 0;
};

struct PortCounters {
    PortCounter command; // 0x6C: status reads, command writes
    PortCounter data;    // 0x68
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

// A trace that keeps the newest entries only, so that a long run stays small.
template <typename Entry>
class BoundedTrace {
public:
    explicit BoundedTrace(std::size_t capacity) : m_capacity(capacity) {}
    void add(const Entry& entry)
    {
        if (m_entries.size() == m_capacity)
            m_entries.pop_front();
        m_entries.push_back(entry);
    }
    const std::deque<Entry>& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    std::size_t m_capacity;
    std::deque<Entry> m_entries;
};

struct EcObservation {
    PortCounters counters;
    ProtocolErrors errors;
    BoundedTrace<PortAccess> ports{1u << 20};
    BoundedTrace<XdataAccess> xdata{1u << 16};
    BoundedTrace<ApplicationCommand> applicationCommands{1u << 12};
    BoundedTrace<std::uint8_t> graphicsStates{1u << 12};
    BoundedTrace<std::uint8_t> updateControlWrites{1u << 12};

    void clear() { *this = EcObservation{}; }
};

} // namespace vorn::ecsim
