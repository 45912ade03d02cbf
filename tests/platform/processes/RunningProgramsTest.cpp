// Running program names from a process folder: the executable's base name,
// else the command name, matched through the program-name mapping.
#include "processes/RunningPrograms.h"

#include "support/TempInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using vorn::processes::isProgramRunning;
using vorn::processes::runningProgramNames;

namespace {

TEST(RunningPrograms, NamesFromAFixtureFolder)
{
    vorn::test::TempInstallation proc;
    QDir().mkpath(proc.filePath("123"));
    ASSERT_TRUE(QFile::link("/opt/vorn/Vorn", proc.filePath("123/exe")));
    QDir().mkpath(proc.filePath("456"));
    proc.writeFile("456/comm", "VornService\n");
    QDir().mkpath(proc.filePath("self"));

    EXPECT_EQ(runningProgramNames(proc.path()), QStringList({"Vorn", "VornService"}));
    const struct {
        const char* name;
        bool running;
    } cases[] = {{"Vorn.exe", true}, {"vorn.exe", true}, {"VORNSERVICE.EXE", true}, {"Flasko.exe", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isProgramRunning(c.name, proc.path()), c.running) << c.name;
    EXPECT_FALSE(isProgramRunning("Vorn.exe", proc.filePath("absent")).has_value());
}

TEST(RunningPrograms, SeesThisProgramInProc)
{
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_EQ(isProgramRunning(self), true);
}

// A program file replaced or removed while its process runs (an update, an
// uninstall) is shown by the kernel as "NAME (deleted)": the process still runs.
TEST(RunningPrograms, SeesAProgramWhoseFileWasRemovedWhileItRuns)
{
    vorn::test::TempInstallation folder;
    const QString program = folder.filePath("VornStandIn");
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QProcess process;
    process.start(program, {QStringLiteral("30")});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(QFile::remove(program));

    EXPECT_EQ(isProgramRunning(QStringLiteral("VornStandIn.exe")), true);
    EXPECT_TRUE(runningProgramNames()->contains(QStringLiteral("VornStandIn")));
    process.kill();
    process.waitForFinished();
}

} // namespace
