/*
 * Hands out one process-wide display-mode object: the installed replacement if there is one, else
 * a simulated one built on first use.
 */
#include "display/DisplayModes.h"

#include "display/SimulatedDisplayModes.h"

#include "replaceable/Replaceable.h"

namespace vorn::display {

namespace {

vorn::Replaceable<DisplayModes> installed;

} // namespace

DisplayModes& displayModes()
{
    static SimulatedDisplayModes simulated;
    return installed.orElse(simulated);
}

void setDisplayModes(DisplayModes* modes)
{
    installed.replace(modes);
}

} // namespace vorn::display
