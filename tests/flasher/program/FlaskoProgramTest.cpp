// Flasko as its callers run it: a copy in a temporary "function/EC" folder
// beside the port library, started with that folder as its working folder
// and no arguments, against ecsimd. The unattended run flashes the image
// that "BinName" names, writes "Flash_log.txt" and ends with 0 (restart
// recorded) or 1; in the silent run no box waits for a click. A failed run
// leaves the EC out of flash mode wherever the EC still answers.
#include "EcSimDaemon.h"
#include "FlashSequence.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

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
    RunResult run(const QStringList& extraEnvironment = {})
    {
        QProcess flasko;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& item : extraEnvironment)
            environment.insert(item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1));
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
    QString ctl(const QStringList& verb) { return daemon.ctl(verb).output.trimmed(); }
    // The whole chip, as ecsimctl saves it.
    QByteArray chip()
    {
        const QString saved = root.filePath(QStringLiteral("flash.bin"));
        EXPECT_EQ(daemon.ctl({QStringLiteral("flash-save"), saved}).exitCode, 0);
        QFile file(saved);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray flash(int size) { return chip().left(size); }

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
    // "" for none, "empty", "one page", "two pages", "three pages", "fifo" (one page through a pipe),
    // "pipe without writer", or a device ("/dev/...") that the image's name links to
    const char* image;
    const char* ecSetup;
    const char* printed;
    bool untouched = false; // nothing is erased: the chip holds what it held
    bool ecAnswers = true;  // the EC still answers after the run, out of flash mode
    long readErrorAt = -1;  // reading the image fails at this offset
    bool readEnds = false;  // ... or ends there, as if cut after it was measured
    bool beforeFlashMode = false; // refused before flash mode: the chip sees no command
};

// The offset of the first byte in which the two differ, -1 when none does.
qsizetype firstDifference(const QByteArray& a, const QByteArray& b)
{
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return i;
    }
    return a.size() == b.size() ? -1 : common;
}

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class FlaskoFailure : public FlaskoProgram, public ::testing::WithParamInterface<FailureCase> {
protected:
    void TearDown() override
    {
        if (feeder) {
            feeder->kill();
            feeder->waitForFinished();
        }
    }
    void writeCaseImage(const QByteArray& kind)
    {
        const std::size_t pages = kind == "one page" ? 1 : kind == "two pages" ? 2 : kind == "three pages" ? 3 : 0;
        const QString path = folder() + QStringLiteral("/ec.Bin");
        if (kind.startsWith("/dev/")) {
            ASSERT_TRUE(QFile::link(QString::fromLatin1(kind), path));
            return;
        }
        if (kind == "pipe without writer") {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            return;
        }
        if (kind == "empty")
            writeImage(QStringLiteral("ec.Bin"), {});
        else if (pages == 1 || kind == "fifo")
            writeImage(QStringLiteral("ec.Bin"), flasko::test::patternImage(4096));
        else if (pages > 0)
            writeImage(QStringLiteral("ec.Bin"), flasko::test::patternImage(pages * 65536));
        if (kind != "fifo")
            return;
        // The same bytes through a pipe, which no seek can measure.
        ASSERT_TRUE(QFile::rename(path, root.filePath(QStringLiteral("fed.bin"))));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        feeder = std::make_unique<QProcess>();
        feeder->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec cat \"$0\" > \"$1\""),
                                            root.filePath(QStringLiteral("fed.bin")), path});
        ASSERT_TRUE(feeder->waitForStarted());
    }

    std::unique_ptr<QProcess> feeder;
};

TEST_P(FlaskoFailure, EndsWithOneAndFailInTheLogWithoutABox)
{
    const FailureCase& c = GetParam();
    write(QStringLiteral("Flash_log.txt"), "PASS\r\n");
    for (const QString& verb : QString::fromLatin1(c.ecSetup).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        ASSERT_EQ(daemon.ctl(verb.split(QLatin1Char(' '))).exitCode, 0) << verb.toStdString();
    if (c.untouched) {
        ASSERT_EQ(daemon.ctl({QStringLiteral("flash-byte"), QStringLiteral("16"), QStringLiteral("0x00")}).exitCode, 0);
    }
    const QByteArray chipBefore = c.untouched ? chip() : QByteArray();
    writeCaseImage(c.image);
    write(QStringLiteral("uiset.ini"), settings("1", "1", c.binName));

    QStringList environment;
    if (c.readErrorAt >= 0) {
        // Added to the run's own options, so that its reports still reach the run's folder; and a
        // sanitizer's finding ends Flasko with a code of its own, never with the 1 expected of Flasko.
        QStringList sanitizerOptions = qEnvironmentVariable("ASAN_OPTIONS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
        sanitizerOptions << QStringLiteral("verify_asan_link_order=0") << QStringLiteral("exitcode=86");
        environment << QStringLiteral("LD_PRELOAD=") + QStringLiteral(READ_FAULT_LIBRARY)
                    << QString::fromLatin1(c.readEnds ? "VORN_READ_END=ec.Bin:%1" : "VORN_READ_FAULT=ec.Bin:%1")
                           .arg(c.readErrorAt)
                    << QStringLiteral("ASAN_OPTIONS=") + sanitizerOptions.join(QLatin1Char(':'));
    }
    const RunResult r = run(environment);
    EXPECT_EQ(r.exitCode, 1) << r.output.toStdString() << r.errors.toStdString();
    EXPECT_EQ(read(QStringLiteral("Flash_log.txt")), QByteArray("Fail\r\n"));
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.output.contains(QString::fromLatin1(c.printed))) << r.output.toStdString();
    EXPECT_FALSE(r.errors.contains(QStringLiteral("machine restart")));
    if (c.ecAnswers) {
        const QString status = ctl({QStringLiteral("flash-status")});
        EXPECT_TRUE(status.contains(QStringLiteral("mode normal"))) << status.toStdString();
    }
    if (c.untouched) {
        EXPECT_EQ(ctl({QStringLiteral("flash-byte"), QStringLiteral("16")}), QStringLiteral("0"))
            << "the old firmware was erased";
        EXPECT_EQ(firstDifference(chip(), chipBefore), -1) << "the first byte that changed";
    }
    if (c.beforeFlashMode) {
        EXPECT_EQ(ctl({QStringLiteral("spi-log")}).toStdString(), "") << "the chip saw commands";
    }
}

FailureCase failure(const char* name, const char* image, const char* ecSetup)
{
    return FailureCase{name, "ec", image, ecSetup, ""};
}

FailureCase untouched(FailureCase c)
{
    c.untouched = true;
    return c;
}

FailureCase readErrorAt(FailureCase c, long offset)
{
    c.readErrorAt = offset;
    return c;
}

// Cut to `offset` bytes once it was measured.
FailureCase cutAt(FailureCase c, long offset)
{
    c.readErrorAt = offset;
    c.readEnds = true;
    return c;
}

FailureCase refusedBeforeFlashMode(FailureCase c)
{
    c.untouched = true;
    c.beforeFlashMode = true;
    return c;
}

FailureCase ecStuck(FailureCase c)
{
    c.ecAnswers = false;
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlaskoFailure,
    ::testing::Values(FailureCase{"MissingImage", "ec", "", "", "Can't read Bin file!!"},
                      FailureCase{"NameOutsideTheFolder", "../EC/ec", "three pages", "", "Can't read Bin file!!"},
                      failure("EmptyImage", "empty", ""),
                      failure("RefusedHandshake", "three pages", "ack 0x00"),
                      failure("BlankCheckFails", "three pages", "flash-byte 16 0x00;spi-erase-ignored on"),
                      // The EC never takes the end command after the last page.
                      ecStuck(failure("EndCommandNotTaken", "one page", "end-stuck on")),
                      // The protect after the last page never finishes: its poll gives up.
                      failure("WaitGivesUpAfterTheLastPage", "one page", "spi-protect-busy on"),
                      // Reading the image fails in the second page's second half, and at the third page's start.
                      readErrorAt(failure("ReadErrorInAPage", "three pages", ""), 98304),
                      readErrorAt(failure("ReadErrorAtAPageStart", "three pages", ""), 131072),
                      // 128 KiB on a 64 KiB chip, which would wrap the second page onto the first.
                      untouched(failure("ImageLargerThanTheChip", "two pages", "spi-size 65536;spi-id 0xEF 0x40 0x10 0")),
                      // Identities that give no capacity: the old firmware is read again where the chip wraps.
                      untouched(failure("ImageTwiceAChipOfUnknownIdentity", "two pages", "spi-size 65536;spi-id 0xEF 0x40 0x00 0")),
                      untouched(failure("ImageTwiceAChipOfLegacyIdentity", "two pages",
                                        "spi-size 65536;spi-id 0x00 0 0 0;spi-legacy-id 0xBF 0x8D 0xBF 0x8D")),
                      // Blank, such a chip cannot tell where it wraps: the pages are flashed, each verifies as it
                      // is written, and the read-back of them all fails the run.
                      FailureCase{"ImageTwiceABlankChipOfMakerFF", "ec", "two pages",
                                  "spi-size 65536;spi-id 0xFF 0xFF 0xFF 0xFF", " -- Verify OK. "},
                      // An identity that claims twice the chip: every page verifies as it is written, but the
                      // second overwrote the first, which only a read-back of all of them once written shows.
                      failure("ImageTwiceAChipThatClaimsMore", "two pages", "spi-size 65536;spi-id 0xEF 0x40 0x11 0"),
                      // The chip status poll's prefix is taken after the prefix's wait has given up.
                      untouched(failure("PrefixTakenLate", "one page", "take-late 0x02 1500")),
                      // 0x33 comes long after the handshake's second: the EC is in flash mode all the same.
                      untouched(failure("LateAcknowledge", "one page", "ack-late 2000000000")),
                      untouched(failure("ImageThatCannotBeMeasured", "fifo", "")),
                      // Devices and a pipe that nobody writes are no images, and must not hold the tool.
                      refusedBeforeFlashMode(failure("ZeroDeviceAsTheImage", "/dev/zero", "")),
                      refusedBeforeFlashMode(failure("RandomDeviceAsTheImage", "/dev/urandom", "")),
                      refusedBeforeFlashMode(failure("NullDeviceAsTheImage", "/dev/null", "")),
                      refusedBeforeFlashMode(failure("PipeWithoutAWriter", "pipe without writer", "")),
                      refusedBeforeFlashMode(cutAt(failure("ImageCutAfterItWasMeasured", "two pages", ""), 70000))),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(FlaskoProgram, AnUnattendedRunInItsWindowTellsOfAMissingImageInABoxAndWritesNoLog)
{
    write(QStringLiteral("uiset.ini"), settings("1", "0", "ec"));
    const RunResult r = run();
    EXPECT_EQ(r.exitCode, 1) << r.output.toStdString() << r.errors.toStdString();
    EXPECT_EQ(boxes(), QStringList({QStringLiteral("message|Flasko|Can't read Bin file!!")}));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/Flash_log.txt")));
    EXPECT_FALSE(r.errors.contains(QStringLiteral("machine restart")));
}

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
    // Missing, or present without its port functions: either way the tear-down runs.
    const QString library = root.filePath(QStringLiteral("function/libinpoutx64.so"));
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "unusable" : "missing");
        QFile::remove(library);
        if (present) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(INPOUT_WITHOUT_PORT_FUNCTIONS), library));
        }
        QFile::remove(folder() + QStringLiteral("/EC_version.txt"));
        const QByteArray file = settings("1", "1", "ec");
        write(QStringLiteral("uiset.ini"), file);
        const RunResult r = run();
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.output.contains(QStringLiteral("Please Check Administrator or InpOut32.DLL !")))
            << r.output.toStdString();
        EXPECT_EQ(read(QStringLiteral("EC_version.txt")), QByteArray("00000\r\n"));
        EXPECT_EQ(read(QStringLiteral("uiset.ini")), file);
    }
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
