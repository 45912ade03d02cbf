#pragma once
// Whether the application's quit has begun: its event loop has ended and its
// handlers at quit run. They still process events, in which handlers may
// ask for waits and exchanges that the quit no longer ends (it ends only the
// loops that run when it comes); what would start then is left out.

namespace vorn::core {

bool quitHasBegun();

} // namespace vorn::core
