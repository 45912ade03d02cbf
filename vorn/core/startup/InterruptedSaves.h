#pragma once
// What a kill or a power cut broke off, ended at Vorn's start in the
// installation folder: first, before anything of the installation is used,
// an application update (completed when every new file had taken its place,
// else rolled back), so that the Vorn that runs is the one the installation
// holds; then, once the start is the first instance's, what killed saves
// left beside their targets (a download's partial file).

namespace vorn::core {

// Ends a cut-off update in the running program's folder. When that left
// another program file at the running one's name, that one is started in
// this one's place with the same arguments, and this call does not return.
// False while an update is under way.
bool endInterruptedUpdate(char* argv[]);
// In the working directory; only when no update is under way, whose new
// files are unfinished saves the updater still needs.
void removeInterruptedSaves();

} // namespace vorn::core
