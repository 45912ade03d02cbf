/*
 * Runs small programs through launcher() and checks what the LaunchResult tells of them: whether
 * they started and finished, their exit code, and their two output streams kept apart. The fixture
 * gives a test its own installation folder, where a stub or shell script is placed before it is
 * launched, mostly under the name a request would use, such as "./7z/7z.exe". Where a run outlasts
 * its bound, a deletion watch set up beforehand tells when the process object is gone. The last
 * test replaces the launcher that launcher() hands out, and has to take its fake out again.
 */
#include "programs/ProcessLauncher.h"
#include "programs/RecordingProcessLauncher.h"
#include "support/EventWaits.h"
#include "support/ProcessDeletionWatch.h"
#include "support/StubProgram.h"
#include "support/TempInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace vorn::programs;
using vorn::test::StubBehaviour;
using vorn::test::StubProgram;
using vorn::test::TempInstallation;

class ProcessLauncherTest : public ::testing::Test {
protected:
    // A shell script of the installation folder; its path.
    QString script(const QString& name, const QByteArray& body) const
    {
        // The "#!" line lets the file be started directly, like a program, without naming a shell.
        install.writeFile(name, "#!/bin/sh\n" + body);
        const QString path = install.filePath(name);
        // A newly written file has no execute permission and could not be started. The call sets
        // the whole permission set, so read and write are named again.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // A new fixture object is made for each test, so no script, marker file or recorded run
    // carries over to the next.
    TempInstallation install;
};

TEST_F(ProcessLauncherTest, RunsTheMappedProgramWithItsArgumentsFolderAndInput)
{
    StubProgram stub(install.filePath("7z/7z"), {StubBehaviour{"Everything is Ok\n", "", 0, 0}},
                     StubProgram::Input::Recorded);
    QDir().mkpath(install.filePath("pkg"));

    // The program is found in the installation folder although the run's working folder is "pkg"
    // below it, so "./" does not refer to the working folder. "$(id)" and the name with spaces
    // show that no shell splits or expands the arguments.
    const LaunchResult result = launcher().run(
        {"./7z/7z.exe", {"x", "name with spaces.7z", "-o./pkg", "$(id)"}, install.filePath("pkg"), "yes\n"},
        5000);

    ASSERT_TRUE(result.succeeded()) << result.errorText.toStdString();
    EXPECT_EQ(result.standardOutput, "Everything is Ok\n");
    const auto runs = stub.runs();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].arguments, (QStringList{"x", "name with spaces.7z", "-o./pkg", "$(id)"}));
    // Canonical paths are compared because a temporary folder may be reached through a symbolic
    // link, which makes two spellings of one folder.
    EXPECT_EQ(QDir(runs[0].workingDirectory).canonicalPath(), QDir(install.filePath("pkg")).canonicalPath());
    EXPECT_EQ(runs[0].standardInput, "yes\n");
}

TEST_F(ProcessLauncherTest, ReportsExitCodesAndErrorOutputPerRun)
{
    // Successive runs take the behaviours in order: the first run exits with 1, the second with 0.
    StubProgram stub(install.filePath("function/MCU/stm32flash"),
                     {StubBehaviour{"", "Failed to init device.\n", 1, 0}, StubBehaviour{"done\n", "", 0, 0}});

    const LaunchRequest request{"./function/MCU/stm32flash.exe", {"-w", "a.bin"}, {}, {}};
    const LaunchResult first = launcher().run(request, 5000);
    const LaunchResult second = launcher().run(request, 5000);

    EXPECT_TRUE(first.started);
    EXPECT_TRUE(first.finished);
    EXPECT_EQ(first.exitCode, 1);
    EXPECT_EQ(first.standardError, "Failed to init device.\n");
    // Starting and finishing are not enough for success: the exit code 1 makes this run a failed
    // one.
    EXPECT_FALSE(first.succeeded());
    EXPECT_TRUE(second.succeeded());
    EXPECT_EQ(second.standardOutput, "done\n");
}

TEST_F(ProcessLauncherTest, ScriptHostRunsTheShellScript)
{
    StubProgram script(install.filePath("restart.sh"), {StubBehaviour{"restarting\n", "", 3, 0}});

    // The host and "/c" fall away and "./restart.bat" becomes "./restart.sh", so the script sees
    // "now" as its only argument. Its exit code 3 comes back as that of the run.
    const LaunchResult result = launcher().run({"cmd.exe", {"/c", "./restart.bat", "now"}, {}, {}}, 5000);

    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 3);
    ASSERT_EQ(script.runs().size(), 1);
    EXPECT_EQ(script.runs()[0].arguments, QStringList{"now"});
}

TEST_F(ProcessLauncherTest, TimeOutKillsTheProgram)
{
    StubProgram stub(install.filePath("slow"), {StubBehaviour{"", "", 0, 30}});

    QElapsedTimer timer;
    timer.start();
    const LaunchResult result = launcher().run({"./slow", {}, {}, {}}, 300);

    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.finished);
    EXPECT_FALSE(result.succeeded());
    // The bound is 300 ms; the limit leaves a busy machine plenty of time for the kill, yet fails
    // if the run hangs.
    EXPECT_LT(timer.elapsed(), 10000);
}

TEST_F(ProcessLauncherTest, TimeOutLeavesTheProgramRunningWhenTheRequestSaysSo)
{
    // Marks its own end, which a killed run never reaches.
    const QString slow = script("slow-extract", "sleep 0.5\ntouch \"$0.done\"\n");

    LaunchRequest request{"./slow-extract", {}, {}, {}};
    request.leaveRunningAtTimeout = true;
    // Set up before the run, so that the deletion cannot happen unobserved.
    vorn::test::ProcessDeletionWatch watch;
    const LaunchResult result = launcher().run(request, 50);

    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.finished);
    // The script sleeps 500 ms and the bound is 50 ms, so the marker must still be absent here.
    // Its later appearance proves that the program was not killed.
    EXPECT_FALSE(QFile::exists(slow + ".done"));
    EXPECT_TRUE(vorn::test::waitUntil([&] { return QFile::exists(slow + ".done"); }));
    // Its process object goes once it has ended.
    EXPECT_TRUE(watch.waitForDeletion());
}

// A flasher left running holds its lock: another run of it does not start
// until it has ended; what it wrote before its bound comes in the result,
// its error output apart.
TEST_F(ProcessLauncherTest, AFlasherRunsOneAtATimeAndWhatItWroteBeforeItsBoundIsRead)
{
    // The script writes to both streams and then loops until the ".go" file exists. The test thus
    // decides when the flasher ends, and the second run surely meets one that is still busy.
    const QString flasher =
        script("flasher", "echo writing\necho 'block 1' >&2\nwhile [ ! -e \"$0.go\" ]; do sleep 0.02; done\n");
    LaunchRequest request{"./flasher", {}, {}, {}};
    request.isFlasher = true;
    request.leaveRunningAtTimeout = true;
    vorn::test::ProcessDeletionWatch watch;

    const LaunchResult first = launcher().run(request, 300);
    EXPECT_TRUE(first.started);
    EXPECT_FALSE(first.finished);
    EXPECT_EQ(first.standardOutput, "writing\n");
    EXPECT_EQ(first.standardError, "block 1\n");

    const LaunchResult second = launcher().run(request, 300);
    EXPECT_FALSE(second.started);
    EXPECT_EQ(second.errorText, "another run of it is still flashing");

    // Creating the empty file is enough to end the loop; the temporary QFile closes it at the end
    // of the statement.
    QFile(flasher + ".go").open(QIODevice::WriteOnly);
    // The third run may start only after the first has ended, or it would be refused like the
    // second.
    EXPECT_TRUE(watch.waitForDeletion());
    EXPECT_TRUE(launcher().run(request, 5000).succeeded());
}

// A group of the freezer hierarchy: a program in it that is frozen stays,
// killed or not, until the group is thawed, as one stuck in the kernel does.
class FreezerGroup {
public:
    // The process id in the name keeps test programs running at the same time out of each other's
    // group. Where mkdir() fails, made() is false and the test is skipped.
    FreezerGroup()
        : m_path(QStringLiteral("/sys/fs/cgroup/freezer/vorn-launcher-test-%1").arg(QCoreApplication::applicationPid()))
        , m_made(QDir().mkdir(m_path))
    {
    }
    ~FreezerGroup()
    {
        if (!m_made)
            return;
        // A group that still has members cannot be removed, and frozen ones cannot end. Hence the
        // order: thaw, wait up to 10 s until it is empty, then remove the folder.
        thaw();
        vorn::test::waitUntil([&] { return members().isEmpty(); }, 10000);
        QDir().rmdir(m_path);
    }
    bool made() const { return m_made; }
    QString path() const { return m_path; }
    // The process ids in the group, one per line. The result is empty both when no process is left
    // and when the list cannot be read.
    QByteArray members() const
    {
        QFile procs(m_path + "/cgroup.procs");
        return procs.open(QIODevice::ReadOnly) ? procs.readAll().trimmed() : QByteArray();
    }
    void thaw() const
    {
        QFile state(m_path + "/freezer.state");
        if (state.open(QIODevice::WriteOnly))
            state.write("THAWED");
    }

private:
    // Members are initialised in the order of their declaration, so the path must stand before
    // m_made, whose mkdir() uses it.
    QString m_path;
    bool m_made;
};

// A killed program that does not end (one stuck in the kernel) is waited for
// no longer than its run was, then left to end by itself.
TEST_F(ProcessLauncherTest, AKilledProgramThatDoesNotEndIsWaitedForNoLongerThanItsRun)
{
    FreezerGroup group;
    if (!group.made())
        GTEST_SKIP() << "no freezer hierarchy to make a group in";
    // Freezes itself as soon as it runs.
    const QString stuck = script("stuck", "echo $$ > \"$1/cgroup.procs\"\necho FROZEN > \"$1/freezer.state\"\nexec sleep 30\n");
    // Were the run to wait for the killed program's end, this would end it
    // after a while.
    std::atomic<bool> returned{false};
    // Thaws the group after 15 s at the latest (300 steps of 50 ms), or soon after the run has
    // returned. Without the thaw, the killed program would stay frozen and its process object
    // would not go.
    std::thread guard([&] {
        for (int waited = 0; waited < 15000 && !returned; waited += 50)
            QThread::msleep(50);
        group.thaw();
    });

    vorn::test::ProcessDeletionWatch watch;
    const LaunchResult result = launcher().run({stuck, {group.path()}, install.path(), {}}, 500);
    // Read before "returned" is set: after that the guard may thaw the group, and the program
    // could be gone before it is looked for.
    const QByteArray left = group.members();
    returned = true;
    guard.join();

    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.finished);
    EXPECT_FALSE(left.isEmpty()) << "the run waited until the killed program ended";
    // Thawed, it ends, and its process object goes with it.
    EXPECT_TRUE(watch.waitForDeletion());
}

TEST_F(ProcessLauncherTest, MissingProgramIsNotStarted)
{
    const LaunchResult result = launcher().run({"./absent.exe", {}, {}, {}}, 1000);
    EXPECT_FALSE(result.started);
    EXPECT_FALSE(result.errorText.isEmpty());
    // A detached start has no result to carry an error text, so false alone tells of the failure.
    EXPECT_FALSE(launcher().startDetached({"./absent.exe", {}, {}, {}}));
}

TEST_F(ProcessLauncherTest, DetachedStartDoesNotWait)
{
    StubProgram stub(install.filePath("restart.sh"));
    ASSERT_TRUE(launcher().startDetached({"restart.bat", {"x"}, install.path(), {}}));
    QElapsedTimer timer;
    timer.start();
    // startDetached() may return before the script has recorded its run, so the record is polled
    // for up to 5 s.
    while (stub.runs().isEmpty() && timer.elapsed() < 5000)
        QThread::msleep(10);
    ASSERT_EQ(stub.runs().size(), 1);
    EXPECT_EQ(stub.runs()[0].arguments, QStringList{"x"});
}

TEST(RecordingProcessLauncher, RecordsCallsAndHandsOutScriptedResults)
{
    RecordingProcessLauncher fake;
    setLauncher(&fake);
    // Queued results are handed out in order: the first run gets exit code 2, the second is not
    // started. The third finds the queue empty and succeeds by default.
    fake.queueResult(RecordingProcessLauncher::exited(2, "out"));
    fake.queueResult(RecordingProcessLauncher::notStarted());

    EXPECT_EQ(launcher().run({"a.exe", {"1"}, "/w", {}}, 30000).exitCode, 2);
    EXPECT_FALSE(launcher().run({"b.exe", {}, {}, {}}, -1).started);
    EXPECT_TRUE(launcher().run({"c.exe", {}, {}, {}}, 10).succeeded());
    fake.setDetachedStarts(false);
    EXPECT_FALSE(launcher().startDetached({"d.bat", {}, {}, {}}));

    const auto calls = fake.calls();
    // Three runs and one detached start; the start is recorded although it was set to fail.
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[0].request.program, "a.exe");
    EXPECT_EQ(calls[0].request.workingDirectory, "/w");
    EXPECT_EQ(calls[0].timeoutMs, 30000);
    EXPECT_TRUE(calls[3].detached);
    // The fake is a local object, so launcher() must not refer to it once the test has ended.
    setLauncher(nullptr);
}
