#pragma once
// The seam through which every outside program is started: argument lists and
// a working folder, never a shell string. Names are the specified ones; the
// launcher maps them through the program-name helper.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vorn::programs {

struct LaunchRequest {
    QString program;          // specified name, for example "./7z/7z.exe"
    QStringList arguments;
    QString workingDirectory; // empty: the caller's
    QByteArray standardInput; // written, then the input is closed
    // At the time-out the program goes on by itself instead of being
    // killed; it writes and runs as a flasher does, and what it wrote so
    // far comes in the result.
    bool leaveRunningAtTimeout = false;
    // A firmware flasher, which must never die of our end (a quit, a crash,
    // a kill, the session's end): it writes into files, not pipes, whose
    // writer dies at its next line once its reader has gone; it runs in a
    // session of its own; and it holds its flasher lock while it runs, so
    // that while one runs on the machine no other of it starts (started
    // false, the reason in errorText).
    bool isFlasher = false;
};

struct LaunchResult {
    bool started = false;  // false: the program could not be started at all
    bool finished = false; // false: still running at the time-out (then killed, unless left running)
    bool crashed = false;
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
    QString errorText;     // why it did not start or finish

    bool succeeded() const { return started && finished && !crashed && exitCode == 0; }
};

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Starts the program and waits for it; timeoutMs < 0 waits without a limit.
    // A program still running at the time-out is killed, unless the request
    // leaves it running.
    virtual LaunchResult run(const LaunchRequest& request, int timeoutMs) = 0;

    // Starts the program and does not wait for it.
    virtual bool startDetached(const LaunchRequest& request) = 0;
};

// The launcher the programs use: the real one unless a test installs another.
ProcessLauncher& launcher();
// Installs a launcher (nullptr restores the real one). Not owned.
void setLauncher(ProcessLauncher* launcher);

} // namespace vorn::programs
