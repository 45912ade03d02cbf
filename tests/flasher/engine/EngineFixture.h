#pragma once
// The flash engine against an in-process simulated EC behind the real port
// library, on a tick clock that moves one millisecond per reading, so that a
// one-second limit passes after a thousand status polls and no test sleeps.

#include "ec/EcModel.h"
#include "ec/EcObservation.h"
#include "timing/Timing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace flasko::test {

class TickClock final : public vorn::timing::Clock {
public:
    std::int64_t nowMs() override { return ++m_now; }
    void sleepMs(std::int64_t ms) override
    {
        m_now += ms;
        m_slept += ms;
    }
    std::int64_t now() const { return m_now; }
    std::int64_t slept() const { return m_slept; }

private:
    std::atomic<std::int64_t> m_now{0};
    std::atomic<std::int64_t> m_slept{0};
};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void run(const std::string& line);
    std::vector<vorn::ecsim::PortAccess> portTrace();
    std::vector<vorn::ecsim::SpiTransaction> spiLog();
    // The opcodes of the chip's transactions, in order.
    std::vector<std::uint8_t> spiOpcodes();
    vorn::ecsim::PortCounters counters();
    std::uint64_t protocolErrors();
    std::uint8_t flashByte(std::uint32_t offset);
    void clearObservations();
    // The engine's program-wide values back to a fresh program run's.
    static void resetEngine();

    vorn::ecsim::EcModel model;
    TickClock clock;
    std::string folder; // a fresh folder, removed afterwards
};

} // namespace flasko::test
