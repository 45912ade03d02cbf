// A flash under way outlives the program that started it and is known to
// the next one: each program here is a process of its own (the flashing
// program in one role), in one installation with one power store. The first
// starts a flash and ends (at the flash's bound, or killed); the second
// starts no other flasher over the same chip, and keeps the sleep button
// parked until the flash has ended.
#include "support/EventWaits.h"
#include "support/TempInstallation.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace vorn::test {

namespace {

// A program of the installation: the flashing program in a role, with the
// installation as its working folder.
class Program {
public:
    Program(const QString& install, const QString& role, const QString& update)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VORN_FLASH_ROLE_INSTALL"), install);
        environment.insert(QStringLiteral("VORN_FLASH_ROLE_UPDATE"), update);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral(FLASHING_PROGRAM), {QStringLiteral("--gtest_filter=FlashingProgram.") + role});
    }
    ~Program()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    bool endedWell(int limitMs = 30000)
    {
        return m_process.waitForFinished(limitMs) && m_process.exitStatus() == QProcess::NormalExit
               && m_process.exitCode() == 0;
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

class FlashersAcrossPrograms : public ::testing::Test {
protected:
    FlashersAcrossPrograms()
    {
        QDir().mkpath(install.filePath("function"));
        QFile::copy(QStringLiteral(POWRPROF_LIBRARY), install.filePath("function/libpowrprof.so"));
        install.writeFile("sys/class/power_supply/AC/type", "Mains\n");
        install.writeFile("sys/class/power_supply/AC/online", "1\n");
        install.writeFile("bios_v1.62.bin", "image");
        install.writeFile("function/MCU/dock_v2.bin", "firmware");
        // Each flasher notes its start, then writes a line a second on its
        // output and notes each written line, until it is let go; then its
        // verdict, and its end.
        for (const char* flasher : {"AFUWINx64", "function/MCU/stm32flash"}) {
            install.writeFile(flasher, QByteArray("#!/bin/sh\ncd '") + install.path().toUtf8() + "'\necho " + flasher
                                           + " >> starts\nn=0\nwhile [ ! -e go ]; do n=$((n+1)); echo \"line $n\"; "
                                             "echo $n >> progress; sleep 1; done\n"
                                             "echo ended > ended\necho 'Process completed.'\necho done > verdict\n");
            QFile::setPermissions(install.filePath(flasher), QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
        }
    }

    int progress() const
    {
        return QFile::exists(install.filePath("progress")) ? int(install.readFile("progress").count('\n')) : 0;
    }

    // Runs the second program while the flash goes on, then lets the flash end.
    void secondProgramWhileItFlashes(const QString& update)
    {
        Program second(install.path(), QStringLiteral("SecondWhileTheFlashRuns"), update);
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(install.filePath("second-ready")); }, 30000))
            << "the second program did not come to its wait";
        install.writeFile("go", "");
        EXPECT_TRUE(waitUntil([&] { return install.readFile("verdict") == "done\n"; }, 10000))
            << "the flasher did not end with its own verdict";
        EXPECT_TRUE(second.endedWell()) << "the second program failed (its output above)";
    }

    TempInstallation install;
};

// The BIOS utility past its bound outlives the first program; the second's
// BIOS update starts no other, and its sleep button stays parked until the
// utility has ended.
TEST_F(FlashersAcrossPrograms, ABiosUtilityLeftRunningIsKnownToTheNextProgram)
{
    ASSERT_TRUE(Program(install.path(), QStringLiteral("FirstLeavesTheBiosUtility"), {}).endedWell());
    ASSERT_EQ(install.readFile("starts"), "AFUWINx64\n");
    ASSERT_FALSE(QFile::exists(install.filePath("verdict")));
    secondProgramWhileItFlashes(QStringLiteral("bios"));
}

// The accessory flasher lives through a kill of the program that started it,
// writing on, and ends with its own verdict; the next program knows it.
TEST_F(FlashersAcrossPrograms, TheAccessoryFlasherLivesThroughAKillOfTheProgram)
{
    {
        Program first(install.path(), QStringLiteral("FirstFlashesTheAccessory"), {});
        ASSERT_TRUE(waitUntil([&] { return progress() >= 1; }, 30000)) << "the flasher did not start";
        first.kill();
    }
    const int atTheKill = progress();
    EXPECT_TRUE(waitUntil([&] { return progress() >= atTheKill + 2; }, 10000))
        << "the flasher died with the program: it wrote nothing after the kill";
    ASSERT_EQ(install.readFile("starts"), "function/MCU/stm32flash\n");
    secondProgramWhileItFlashes(QStringLiteral("mcu"));
}

} // namespace

} // namespace vorn::test
