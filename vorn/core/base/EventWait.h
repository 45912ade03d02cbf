#pragma once
// A wait on the user-interface thread that keeps the program responsive: the
// application's events are processed while it lasts (scaled by the timing
// helper), so other handlers may run inside it.

namespace vorn::core {

// Returns true when the whole wait has passed, false when the application
// was told to quit meanwhile or has begun to quit already: a step that was
// to follow the wait is then left out rather than run on the way out.
bool waitProcessingEvents(int specifiedMs);

// True once the application's event loop has ended: from then on, on any
// thread, nothing that cannot be cut short (a flash, an install) is begun.
bool quitBegun();

} // namespace vorn::core
