#pragma once
// Fault knobs and timing of the simulated EC: how its host interface and its
// registers misbehave when a scenario asks them to.

#include <cstdint>

namespace vorn::ecsim {

// A count that never runs out.
inline constexpr int kForever = -1;

struct NoAnswerKnob {
    bool active = false;
    bool allAddresses = false;
    std::uint16_t address = 0;
    int remaining = kForever; // xdata reads left without an answer
};

// An event the EC raises right after the host's next read of one register,
// before the host's next access: once.
struct EventAfterReadKnob {
    bool active = false;
    std::uint16_t address = 0;
    std::uint8_t code = 0;
    std::uint8_t data = 0;
};

// How the flash interface and its SPI chip misbehave.
struct FlashKnobs {
    int ackByte = 0x33;         // the answer to 0xDC; -1: none at all (no OBF)
    bool probeNotTaken = false; // 0x85 leaves IBF set from then on
    int busyPolls = 2;          // status reads that show busy after a program, erase or status write
    bool busyStuck = false;
    int writeEnableStuck = -1;  // -1 off; 0 the latch never sets; 1 it never clears
    long bitFlipOffset = -1;    // programming the byte at this flash offset flips its bit 0
    bool eraseIgnored = false;  // erases keep the chip busy but change nothing
    bool protectBlocks = true;  // non-zero protect bits refuse program and erase
    int ackPolls = -1;          // status polls before the answer to 0xDC shows OBF; -1 as any output
    bool endStuck = false;      // a byte that would end flash mode sticks in IBF, flash mode goes on
    bool busyWhileProtected = false; // the chip reads busy while protect bits are set
};

struct EcKnobs {
    int takePolls = 0;         // status polls before a written byte is taken
    int obfPolls = 0;          // status polls before an output byte shows OBF
    bool ibfStuck = false;     // IBF stays set, bytes are never taken
    bool dead = false;         // every read gives 0xFF, writes vanish
    NoAnswerKnob noAnswer;     // xdata reads that produce no output byte
    EventAfterReadKnob eventAfterRead;
    int powerLimitOffset = 0;  // read-back registers = limit + offset
    bool controlStuck = false; // writes to the power-limit control are ignored
    int commandBusyReads = 0;  // reads of the application command that still show the code
    int eepromBusyReads = 0;   // reads of eep_status that still show busy
    int eepromErrorStatus = -1; // status an EEPROM operation ends with; -1 for success
    FlashKnobs flash;
};

} // namespace vorn::ecsim
