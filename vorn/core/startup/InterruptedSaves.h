#pragma once
// What a kill or a power cut broke off, ended at Vorn's start in the
// installation folder: first, before anything of the installation is used,
// an application update (completed when every new file had taken its place,
// else rolled back; one under way waited for), so that the Vorn that runs is
// the one the installation holds; then, once the start is the first
// instance's, what killed saves left beside their targets (a download's
// partial file).

namespace vorn::core {

// Ends a cut-off update in the running program's folder, after waiting for
// one under way there to end. When the installation then holds another
// program file at the running one's name, that one is started in this one's
// place with the same arguments, and this call does not return.
void endInterruptedUpdate(char* argv[]);
// In the working directory; a folder where an update's journal stands is
// left alone, its files being the update's.
void removeInterruptedSaves();

} // namespace vorn::core
