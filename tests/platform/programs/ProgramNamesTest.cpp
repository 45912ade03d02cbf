/*
 * Checks the pure name mappings between the Windows names in requests and their Linux
 * counterparts: programs and scripts, whole commands, running programs and serial lines. Most
 * tests walk a table of inputs and expected results, and print the input when a case fails. Names
 * that fit no rule must come back unchanged.
 */
#include "programs/ProgramNames.h"

#include <gtest/gtest.h>

using namespace vorn::programs;

TEST(ProgramNames, SpecifiedNamesMapToLinuxNames)
{
    // Only an ending counts, in any case: ".exe" is dropped and ".bat" becomes ".sh", while
    // "notes.exe.txt" stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"./7z/7z.exe", "./7z/7z"},
        {"VornService.exe", "VornService"},
        {"./function/MCU/stm32flash.EXE", "./function/MCU/stm32flash"},
        {"restart.bat", "restart.sh"},
        {"./restartMcu.BAT", "./restartMcu.sh"},
        {"shutdown", "shutdown"},
        {"notes.exe.txt", "notes.exe.txt"},
        {"", ""},
    };
    for (const auto& [specified, expected] : cases)
        EXPECT_EQ(platformName(QString::fromUtf8(specified)), QString::fromUtf8(expected)) << specified;
}

TEST(ProgramNames, CommandsKeepArgumentsAndMapTheScriptHost)
{
    struct Case {
        QString program;
        QStringList arguments;
        QString expectedProgram;
        QStringList expectedArguments;
    };
    // With "/c" in either case, the host becomes /bin/sh, the switch is dropped and the script's
    // ending is mapped; further arguments pass unchanged.
    const Case cases[] = {
        {"./7z/7z.exe", {"x", "a b.7z", "-y"}, "./7z/7z", {"x", "a b.7z", "-y"}},
        {"cmd.exe", {"/c", "install.bat", "-q"}, "/bin/sh", {"install.sh", "-q"}},
        {"CMD.EXE", {"/C", "C:/drivers/setup.bat"}, "/bin/sh", {"C:/drivers/setup.sh"}},
        // Without "/c" the host is just a program name, mapped like any other.
        {"cmd.exe", {"dir"}, "cmd", {"dir"}},
        // An argument is never split or interpreted by a shell.
        {"shutdown", {"/r", "/t", "3; rm -rf /"}, "shutdown", {"/r", "/t", "3; rm -rf /"}},
    };
    for (const Case& c : cases) {
        const Command command = platformCommand(c.program, c.arguments);
        EXPECT_EQ(command.program, c.expectedProgram) << c.program.toStdString();
        EXPECT_EQ(command.arguments, c.expectedArguments) << c.program.toStdString();
    }
}

TEST(ProgramNames, RunningProgramsMatchTheirSpecifiedNames)
{
    // Folder, case and the ".exe" ending do not count, but the rest must match whole:
    // "VornService" is not "Vorn". An empty name matches no program here.
    EXPECT_TRUE(isSameProgram("Vorn", "Vorn.exe"));
    EXPECT_TRUE(isSameProgram("/opt/vorn/vorn", "Vorn.exe"));
    EXPECT_TRUE(isSameProgram("VORNSERVICE", "./VornService/VornService.exe"));
    EXPECT_FALSE(isSameProgram("VornService", "Vorn.exe"));
    EXPECT_FALSE(isSameProgram("Vorn", ""));
}

TEST(ProgramNames, SerialLinesMapToTheirDevices)
{
    // Windows counts serial lines from 1 and Linux from 0, so COM12 becomes ttyS11. COM0 would
    // give -1 and is left alone, as is a name without the device prefix.
    const std::pair<const char*, const char*> cases[] = {
        {R"(\\.\COM1)", "/dev/ttyS0"},
        {R"(\\.\com12)", "/dev/ttyS11"},
        {R"(\\.\COM0)", R"(\\.\COM0)"},
        {"COM1", "COM1"},
        {"/dev/ttyUSB0", "/dev/ttyUSB0"},
    };
    for (const auto& [specified, expected] : cases)
        EXPECT_EQ(platformSerialLine(QString::fromUtf8(specified)), QString::fromUtf8(expected)) << specified;
}
