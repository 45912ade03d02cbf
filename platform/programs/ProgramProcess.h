#pragma once
// For a caller that talks to a program while it runs (answers its questions,
// logs its output as it comes): the process object set up as the launcher
// sets up its own, with the name mapping and a relative program name found
// from the caller's folder.

#include "programs/ProcessLauncher.h"

#include <functional>

class QProcess;

namespace vorn::programs {

// Sets the program, its arguments and the working folder; the caller starts it.
void prepareProcess(QProcess& process, const LaunchRequest& request);
// The file a specified program name ("./AFUWINx64.exe") starts.
QString programFile(const QString& specifiedProgram);
// One more step the started process takes before it runs its program (after
// those set before): only what is safe between fork and exec.
void addChildStep(QProcess& process, std::function<void()> step);

// The started process leads a session of its own, so that our terminal's
// hang-up and its signals do not reach it when we end.
void runInSessionOfItsOwn(QProcess& process);

// The program runs under the script runner beside us, so that what it
// starts (a script's installers) can be ended with it, wherever it went.
void runWithWhatItStarts(QProcess& process);
// Ends the running program of runWithWhatItStarts and everything it started.
void endWithWhatItStarted(QProcess& process);

// A started process that is left to run on, its object deleted only once it
// has ended: deleting it earlier would kill the program. Until then the
// object is held where it can still be found, also when we end first.
void keepUntilEnded(QProcess& process);

} // namespace vorn::programs
