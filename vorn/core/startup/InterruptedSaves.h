#pragma once
// At every start of the first instance, in the installation folder (the
// working directory): an application update that a kill or a power cut
// broke off is ended (completed when every new file had taken its place,
// else rolled back), then what killed saves left beside their targets
// (a download's partial file) is removed.

namespace vorn::core {

void endInterruptedSaves();

} // namespace vorn::core
