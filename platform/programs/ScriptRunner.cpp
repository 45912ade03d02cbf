// vorn-script-runner PROGRAM [ARGUMENTS...]: runs the program and ends as it
// did: with its exit code, or by the signal that killed it. Told to end
// (SIGTERM), it ends by that signal, after the program and everything
// the program started, a process that left for a session of its own, or
// whose starter has gone, included: as the processes' subreaper it stays the
// ancestor of all of them. A process group or a session is no such bound (a
// child leaves them with setsid), and a cgroup of our own needs rights that a
// user's program lacks.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Our own children by the process table (the kernel's list of them is not
// built everywhere).
template <typename Each>
void forEachChild(Each each)
{
    DIR* processes = ::opendir("/proc");
    if (!processes)
        return;
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(processes)) {
        char path[sizeof "/proc//stat" + sizeof entry->d_name];
        std::snprintf(path, sizeof path, "/proc/%s/stat", entry->d_name);
        FILE* stat = entry->d_name[0] >= '1' && entry->d_name[0] <= '9' ? std::fopen(path, "r") : nullptr;
        if (!stat)
            continue;
        char line[1024] = {};
        const size_t got = std::fread(line, 1, sizeof line - 1, stat);
        std::fclose(stat);
        line[got] = '\0';
        // The name in parentheses may hold anything: the fields follow its last ")".
        const char* fields = std::strrchr(line, ')');
        char state = 0;
        int parent = 0;
        if (fields && std::sscanf(fields + 1, " %c %d", &state, &parent) == 2 && parent == self)
            each(static_cast<pid_t>(std::atoi(entry->d_name)));
    }
    ::closedir(processes);
}

// Kills every descendant: those whose parents die come to us and are killed
// in the next round, until none is left.
void endEverything()
{
    for (;;) {
        forEachChild([](pid_t child) { ::kill(child, SIGKILL); });
        while (::waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        if (::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD)
            return;
        ::usleep(10000);
    }
}

// Ends by the signal, as the program did: one that we hold is let through
// first, or the raise would only leave it pending.
[[noreturn]] void endBy(int signal)
{
    std::signal(signal, SIG_DFL);
    sigset_t only;
    ::sigemptyset(&only);
    ::sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    // Not reached: the signal ended the program, so its default ends us too.
    std::exit(128 + signal);
}

// Our exit as the program's: its code, or the signal that ended it.
[[noreturn]] void endAs(int status)
{
    if (WIFSIGNALED(status))
        endBy(WTERMSIG(status));
    std::exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("vorn-script-runner: subreaper");
        return 2;
    }
    // Both signals are taken in turn below, never by a handler.
    sigset_t taken;
    ::sigemptyset(&taken);
    ::sigaddset(&taken, SIGTERM);
    ::sigaddset(&taken, SIGCHLD);
    sigset_t before;
    ::sigprocmask(SIG_BLOCK, &taken, &before);

    const pid_t program = ::fork();
    if (program < 0) {
        std::perror("vorn-script-runner: fork");
        return 2;
    }
    if (program == 0) {
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        ::execvp(argv[1], argv + 1);
        std::fprintf(stderr, "vorn-script-runner: %s: %s\n", argv[1], std::strerror(errno));
        ::_exit(127);
    }
    for (;;) {
        if (::sigwaitinfo(&taken, nullptr) == SIGTERM) {
            endEverything();
            endBy(SIGTERM);
        }
        // The program's end, or that of one it left to us; what the program
        // leaves behind when it ends goes on, as it would without us.
        int status = 0;
        for (pid_t ended; (ended = ::waitpid(-1, &status, WNOHANG)) > 0;) {
            if (ended == program)
                endAs(status);
        }
    }
}
