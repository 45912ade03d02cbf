#pragma once
// Waiting in tests while the event loop runs: until a condition holds (with a
// generous limit that only a failing test reaches), or for a scaled period.

#include <functional>

namespace vorn::test {

// True as soon as the condition holds; false after limitMs of real time (a
// hang guard, not a timing requirement).
bool waitUntil(const std::function<bool()>& condition, int limitMs = 30000);

// Processes events for the specified wait as this run scales it.
void processEventsFor(int specifiedMs);

} // namespace vorn::test
