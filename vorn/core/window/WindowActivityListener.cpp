/*
 * Keeps one process-wide listener pointer, atomic so that threads can set and read it; a later
 * install replaces the earlier.
 */
#include "core/window/WindowActivityListener.h"

#include <atomic>

namespace vorn::core {

namespace {
std::atomic<WindowActivityListener*> installed{nullptr};
}

void setWindowActivityListener(WindowActivityListener* listener)
{
    installed.store(listener);
}

WindowActivityListener* windowActivityListener()
{
    return installed.load();
}

} // namespace vorn::core
