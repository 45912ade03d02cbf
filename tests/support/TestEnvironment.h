#pragma once

namespace vorn::test {

// Sets the environment the test executable was built with (offscreen
// platform, Basic style, then the variables its CMake rule names, later ones
// winning); a variable the caller set itself is kept; and a cache folder of
// the test's own (useOwnCacheFolder). Call first in main.
void applyTestEnvironment();

} // namespace vorn::test
