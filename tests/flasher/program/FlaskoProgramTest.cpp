// Flasko as its callers run it: a copy in a temporary "function/EC" folder
// beside the port library, started with that folder as its working folder
// and no arguments, against ecsimd. The unattended run flashes the image
// that "BinName" names, writes "Flash_log.txt" and ends with 0 (restart
// recorded) or 1; in the silent run no box waits for a click.
#include "EcSimDaemon.h"
#include "FlashSequence.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vorn::ecsim::test::EcSimDaemon;

QByteArray settings(const QByteArray& autoFlash, const QByteArray& silent, const QByteArray& binName,
                    const QByteArray& versionShow = "0", const QByteArray& warning = "0")
{
    return "[Info]\r\nACPI PORT=0x68\r\nFW VERSION SHOW=" + versionShow
        + "\r\nHEX DISPLAY=0\r\nRead Method=0\r\nIO=1\r\nBRAM BANK=0\r\nRead BYTES=3\r\nBRAM Start index=0x7\r\n"
          "FlashEnd CMD=0xFC\r\nAutoFlash="
        + autoFlash + "\r\nWarring Show=" + warning + "\r\nSilentRun=" + silent + "\r\nBinName=" + binName
        + "\r\nShutdown=1\r\nEND";
}

struct RunResult {
    int exitCode = -1;
    QString output;
    QString errors;
};

class FlaskoProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(daemon.start());
        ASSERT_TRUE(QDir().mkpath(folder()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FLASKO_PROGRAM), folder() + QStringLiteral("/Flasko")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(INPOUT_LIBRARY), root.filePath(QStringLiteral("function/libinpoutx64.so"))));
    }
    QString folder() const { return root.filePath(QStringLiteral("function/EC")); }
    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(folder() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    QByteArray read(const QString& name) const
    {
        QFile file(folder() + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void writeImage(const QString& name, const std::vector<std::uint8_t>& image) const
    {
        write(name, QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<int>(image.size())));
    }
    RunResult run()
    {
        QProcess flasko;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VORN_PORTIO"), QStringLiteral("sim"));
        environment.insert(QStringLiteral("VORN_ECSIM_SOCKET"), daemon.socketPath());
        environment.insert(QStringLiteral("VORN_FORMS_MESSAGES"), root.filePath(QStringLiteral("boxes.txt")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("VORN_TIME_SCALE"));
        flasko.setProcessEnvironment(environment);
        flasko.setWorkingDirectory(folder());
        flasko.start(folder() + QStringLiteral("/Flasko"), QStringList());
        RunResult result;
        if (!flasko.waitForFinished(120000)) {
            flasko.kill();
            flasko.waitForFinished();
            return result;
        }
        result.exitCode = flasko.exitStatus() == QProcess::NormalExit ? flasko.exitCode() : -2;
        result.output = QString::fromLocal8Bit(flasko.readAllStandardOutput());
        result.errors = QString::fromLocal8Bit(flasko.readAllStandardError());
        return result;
    }
    QStringList boxes() const
    {
        QFile file(root.filePath(QStringLiteral("boxes.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                              : QStringList();
    }
    QByteArray flash(int size)
    {
        const QString saved = root.filePath(QStringLiteral("flash.bin"));
        EXPECT_EQ(daemon.ctl({QStringLiteral("flash-save"), saved}).exitCode, 0);
        QFile file(saved);
        return file.open(QIODevice::ReadOnly) ? file.readAll().left(size) : QByteArray();
    }

    EcSimDaemon daemon;
    QTemporaryDir root;
};

TEST_F(FlaskoProgram, AnUnattendedFlashPassesAndAsksForTheRestart)
{
    const std::vector<std::uint8_t> image = flasko::test::patternImage(70001);
    // The downloaded image may end in ".bin".
    writeImage(QStringLiteral("ec_v2.bin"), image);
    const QByteArray file = settings("1", "1", "ec_v2");
    write(QStringLiteral("uiset.ini"), file);

    const RunResult r = run();
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString() << r.errors.toStdString();
    EXPECT_EQ(read(QStringLiteral("Flash_log.txt")), QByteArray("PASS\r\n"));
    EXPECT_EQ(flash(static_cast<int>(image.size())),
              QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<int>(image.size())));
    EXPECT_TRUE(daemon.ctl({QStringLiteral("flash-status")}).output.contains(QStringLiteral("ends 0xFC")));
    EXPECT_TRUE(r.errors.contains(QStringLiteral("machine restart in 5 s (recorded)"))) << r.errors.toStdString();
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(read(QStringLiteral("uiset.ini")), file);
    EXPECT_EQ(read(QStringLiteral("EC_version.txt")), QByteArray("00000\r\n"));
}

struct FailureCase {
    const char* name;
    const char* binName;
    const char* image; // "" for none, "empty", or "three pages"
    const char* ecSetup;
    const char* printed;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class FlaskoFailure : public FlaskoProgram, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FlaskoFailure, EndsWithOneAndFailInTheLogWithoutABox)
{
    const FailureCase& c = GetParam();
    write(QStringLiteral("Flash_log.txt"), "PASS\r\n");
    if (QByteArray(c.image) == "empty")
        writeImage(QStringLiteral("ec.Bin"), {});
    else if (QByteArray(c.image) == "three pages")
        writeImage(QStringLiteral("ec.Bin"), flasko::test::patternImage(3 * 65536));
    for (const QString& verb : QString::fromLatin1(c.ecSetup).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        ASSERT_EQ(daemon.ctl(verb.split(QLatin1Char(' '))).exitCode, 0) << verb.toStdString();
    write(QStringLiteral("uiset.ini"), settings("1", "1", c.binName));

    const RunResult r = run();
    EXPECT_EQ(r.exitCode, 1) << r.output.toStdString() << r.errors.toStdString();
    EXPECT_EQ(read(QStringLiteral("Flash_log.txt")), QByteArray("Fail\r\n"));
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.output.contains(QString::fromLatin1(c.printed))) << r.output.toStdString();
    EXPECT_FALSE(r.errors.contains(QStringLiteral("machine restart")));
    EXPECT_TRUE(daemon.ctl({QStringLiteral("flash-status")}).output.contains(QStringLiteral("mode normal")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlaskoFailure,
    ::testing::Values(FailureCase{"MissingImage", "ec", "", "", "Can't read Bin file!!"},
                      FailureCase{"NameOutsideTheFolder", "../EC/ec", "three pages", "", "Can't read Bin file!!"},
                      FailureCase{"EmptyImage", "ec", "empty", "", ""},
                      FailureCase{"RefusedHandshake", "ec", "three pages", "ack 0x00", ""},
                      FailureCase{"BlankCheckFails", "ec", "three pages", "flash-byte 16 0x00;spi-erase-ignored on", ""}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(FlaskoProgram, TheConfiguredWarningStillShowsInTheSilentRun)
{
    writeImage(QStringLiteral("ec.Bin"), flasko::test::patternImage(4096));
    write(QStringLiteral("uiset.ini"), settings("1", "1", "ec", "0", "1"));
    const RunResult r = run();
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
    EXPECT_EQ(boxes(), QStringList({QStringLiteral("warning|Ulvo EC Update|Don't touch peripheral device or Remove AC "
                                                   "power while EC Update processing!!")}));
}

TEST_F(FlaskoProgram, AMissingSettingsFileEndsWithEighteenAndWritesNone)
{
    const RunResult r = run();
    EXPECT_EQ(r.exitCode, 18) << r.output.toStdString() << r.errors.toStdString();
    EXPECT_EQ(boxes(), QStringList({QStringLiteral("message|Flasko|ini Load fail,pls check uiset.ini!!")}));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/uiset.ini")));
}

TEST_F(FlaskoProgram, WithoutThePortLibraryItEndsWithOne)
{
    ASSERT_TRUE(QFile::remove(root.filePath(QStringLiteral("function/libinpoutx64.so"))));
    write(QStringLiteral("uiset.ini"), settings("1", "1", "ec"));
    const RunResult r = run();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.output.contains(QStringLiteral("Please Check Administrator or InpOut32.DLL !"))) << r.output.toStdString();
}

TEST_F(FlaskoProgram, VersionShowTwoReadsTheVersionAndEndsAtTheFirstActivation)
{
    for (const char* verb : {"ec-ram 7 1", "ec-ram 8 62", "ec-ram 9 3"})
        ASSERT_EQ(daemon.ctl(QString::fromLatin1(verb).split(QLatin1Char(' '))).exitCode, 0) << verb;
    write(QStringLiteral("uiset.ini"), settings("0", "0", "ec", "2"));
    const RunResult r = run();
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString() << r.errors.toStdString();
    EXPECT_EQ(read(QStringLiteral("EC_version.txt")), QByteArray("1.62.3\r\n"));
}

} // namespace
