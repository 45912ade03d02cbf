// The script runner ends as the program it runs did: with its exit code, or
// by the signal that killed it; told to end, by that signal, with the
// program gone.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <string>
#include <tuple>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The runner's wait status for `sh -c script`; told to end once the script
// has written the file "started".
int runnerEnd(const std::string& script, const QTemporaryDir& folder, bool toldToEnd)
{
    const std::string started = folder.filePath(QStringLiteral("started")).toStdString();
    const pid_t runner = ::fork();
    if (runner == 0) {
        ::execl(SCRIPT_RUNNER, SCRIPT_RUNNER, "/bin/sh", "-c", script.c_str(), "sh", started.c_str(), nullptr);
        ::_exit(126);
    }
    if (toldToEnd) {
        for (int i = 0; i < 500 && ::access(started.c_str(), F_OK) != 0; ++i)
            ::usleep(10000);
        ::kill(runner, SIGTERM);
    }
    int status = 0;
    ::waitpid(runner, &status, 0);
    return status;
}

// "exit N" or "signal N", as a wait status tells the end.
std::string endOf(int status)
{
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    return WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status)) : "status " + std::to_string(status);
}

std::string bySignal(int signal)
{
    return "signal " + std::to_string(signal);
}

TEST(ScriptRunner, EndsAsItsProgramDid)
{
    const std::tuple<const char*, bool, std::string> cases[] = {
        {"exit 3", false, "exit 3"},
        {"exit 0", false, "exit 0"},
        // SIGTERM is the one the runner itself takes in turn; SIGKILL cannot be held.
        {"kill -TERM $$", false, bySignal(SIGTERM)},
        {"kill -KILL $$", false, bySignal(SIGKILL)},
        // Told to end, it ends the program with all it started, and ends as told.
        {": > \"$1\"; sleep 40", true, bySignal(SIGTERM)},
    };
    for (const auto& [script, toldToEnd, end] : cases) {
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        EXPECT_EQ(endOf(runnerEnd(script, folder, toldToEnd)), end) << script;
    }
}

} // namespace
