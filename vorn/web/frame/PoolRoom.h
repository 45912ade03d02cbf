#pragma once
// startBeyondPoolCount(task): task() on a thread of the global pool at once,
// however many of the pool's threads are busy and however few it has. The
// pool's count is raised by one for the task and lowered again once it has
// run, so the task is still the pool's: the program's end and everything
// that waits for the pool wait for it too.

#include <functional>

namespace vorn::web {

void startBeyondPoolCount(std::function<void()> task);

} // namespace vorn::web
