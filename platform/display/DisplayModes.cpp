#include "display/DisplayModes.h"

#include "display/SimulatedDisplayModes.h"

#include <atomic>

namespace vorn::display {

namespace {

std::atomic<DisplayModes*> installed{nullptr};

} // namespace

DisplayModes& displayModes()
{
    static SimulatedDisplayModes simulated;
    DisplayModes* modes = installed.load();
    return modes ? *modes : simulated;
}

void setDisplayModes(DisplayModes* modes)
{
    installed.store(modes);
}

} // namespace vorn::display
