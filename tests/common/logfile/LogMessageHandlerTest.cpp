// The tools' log file: one record per message in its fixed format, appended,
// whole even when two threads write at once.
#include "logfile/LogMessageHandler.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The placeholders stand for level, message, file, line and function, filled in by matches(). The
// anchors reject any extra text, and the two spaces before "[Line:" and "[Function:" are part of
// the format.
const QString recordPattern = QStringLiteral(
    R"(^\[DateTime:\d{4}-\d\d-\d\d \d\d:\d\d:\d\d (Mon|Tue|Wed|Thu|Fri|Sat|Sun)\] \[Level:%1\] \[Message:%2\] \[File:%3\]  \[Line:%4\]  \[Function:%5\]$)");

// Gives each test an empty folder and a handler that writes into it. Tests log either directly
// through writeLogMessage() or through Qt's macros, then read the file back with records() and
// compare each line with matches().
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        installLogMessageHandler(path());
    }
    // The message handler belongs to the whole process. Passing null restores Qt's own, so later
    // messages are not sent to a folder that is about to be removed.
    void TearDown() override { qInstallMessageHandler(nullptr); }

    QString path() const { return dir.filePath(QStringLiteral("VornUninstallLog.txt")); }
    // A file that cannot be opened reads as empty, so a missing log shows up as zero records.
    QByteArray content() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The records, each without its "\r\n".
    QStringList records() const
    {
        // Splitting "a\r\nb\r\n" gives "a", "b" and an empty last part, which is taken off; any
        // text there would be a record without its line end. A lone "\n" within a message does not
        // split the record.
        QStringList lines = QString::fromUtf8(content()).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.takeLast(), QString()) << "the file ends with a record's line end";
        return lines;
    }

    QTemporaryDir dir;
};

bool matches(const QString& record, const QString& level, const QString& message, const QString& file = {},
             int line = 0, const QString& function = {})
{
    // Texts are escaped so that brackets and dots in them match literally. All five go into one
    // arg() call, which replaces in a single pass, so a "%1" inside a message would stay as it is.
    const QRegularExpression pattern(recordPattern.arg(level, QRegularExpression::escape(message),
                                                       QRegularExpression::escape(file), QString::number(line),
                                                       QRegularExpression::escape(function)));
    return pattern.match(record).hasMatch();
}

struct LevelCase {
    QtMsgType type;
    const char* level;
};

TEST_F(LogFileTest, EachLevelHasItsWordAndAnInformationMessageNone)
{
    // The fatal level is passed straight to writeLogMessage(), because qFatal() would end the test
    // program. An information message must give "[Level:]" with nothing after the colon.
    const LevelCase cases[] = {{QtDebugMsg, "Debug"},       {QtWarningMsg, "Warning"}, {QtCriticalMsg, "Critical"},
                               {QtFatalMsg, "Error"},       {QtInfoMsg, ""}};
    for (const LevelCase& c : cases)
        writeLogMessage(c.type, QMessageLogContext(), QStringLiteral("message"));
    const QStringList lines = records();
    // A wrong count stops the test here, before lines.at(i) could go out of range.
    ASSERT_EQ(lines.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(matches(lines.at(i), QString::fromLatin1(cases[i].level), QStringLiteral("message")))
            << lines.at(i).toStdString();
}

TEST_F(LogFileTest, ProgramCallsGoThroughTheInstalledHandlerWithoutSourcePosition)
{
    // QDebug puts a space between items, so the spaces already in the texts double up around the
    // 0. A streamed QString gets quotes, which the second expected message contains.
    qDebug() << "delete vorn service failed in " << 0 << " times.";
    qWarning() << "Failed to delete file:" << QStringLiteral("/x/VornServiceLog.txt");
    const QStringList lines = records();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(matches(lines.at(0), QStringLiteral("Debug"), QStringLiteral("delete vorn service failed in  0  times.")))
        << lines.at(0).toStdString();
    EXPECT_TRUE(matches(lines.at(1), QStringLiteral("Warning"),
                        QStringLiteral("Failed to delete file: \"/x/VornServiceLog.txt\"")))
        << lines.at(1).toStdString();
}

TEST_F(LogFileTest, ContextNonAsciiTextAndLineBreaksAreWrittenUnchanged)
{
    const QMessageLogContext context("qrc:/main.qml", 87, "onProgressUpdated", nullptr);
    writeLogMessage(QtDebugMsg, context, QStringLiteral("升级包 更新.7z"));
    writeLogMessage(QtDebugMsg, QMessageLogContext(), QStringLiteral("first\nsecond"));
    const QStringList lines = records();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(matches(lines.at(0), QStringLiteral("Debug"), QStringLiteral("升级包 更新.7z"),
                        QStringLiteral("qrc:/main.qml"), 87, QStringLiteral("onProgressUpdated")))
        << lines.at(0).toStdString();
    // The raw bytes are checked as well, so the file is known to hold UTF-8 and not escapes.
    EXPECT_TRUE(content().contains(QStringLiteral("升级包").toUtf8()));
    // The line break stays inside the record, which is why two messages still count as two
    // records.
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("[Message:first\nsecond] [File:]")));
}

TEST_F(LogFileTest, RecordsAreAppendedBehindEarlierRuns)
{
    {
        // The inner block closes the file, so its text is on disk before the handler appends to
        // it.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier run\r\n");
    }
    writeLogMessage(QtDebugMsg, QMessageLogContext(), QStringLiteral("this run"));
    const QStringList lines = records();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), QStringLiteral("earlier run"));
    EXPECT_TRUE(matches(lines.at(1), QStringLiteral("Debug"), QStringLiteral("this run")));
}

TEST_F(LogFileTest, AnUnwritableFileLosesTheRecordOnly)
{
    // Replaces the handler from SetUp() with one whose folder does not exist. The warning must
    // neither create that folder nor stop the program.
    installLogMessageHandler(dir.filePath(QStringLiteral("missing/folder/log.txt")));
    qWarning() << "lost";
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/folder/log.txt"))));
}

TEST_F(LogFileTest, TwoThreadsNeverInterleaveTheirRecords)
{
    constexpr int perThread = 400;
    // Long records make it likelier that two unguarded writes would mix.
    const QString longText(2000, QLatin1Char('x'));
    auto writer = [&](const QString& name) {
        // The thread outlives this call, so its function holds copies of the name and text.
        // QThread::create() returns a thread not yet started, owned by the caller.
        return QThread::create([=] {
            for (int i = 0; i < perThread; ++i)
                qDebug().noquote() << name << i << longText;
        });
    };
    std::unique_ptr<QThread> first(writer(QStringLiteral("first")));
    std::unique_ptr<QThread> second(writer(QStringLiteral("second")));
    first->start();
    second->start();
    // Both threads must have ended before the file is read, or the count could fall short.
    ASSERT_TRUE(first->wait(60000));
    ASSERT_TRUE(second->wait(60000));

    const QStringList lines = records();
    ASSERT_EQ(lines.size(), 2 * perThread);
    // The next number expected from each thread. The threads may alternate in any way, but each
    // one's records must keep their order: first 0, second 0, first 1 passes, while first 1 ahead
    // of first 0 fails.
    int next[2] = {0, 0};
    for (const QString& line : lines) {
        const bool isFirst = line.contains(QStringLiteral("[Message:first "));
        int& expected = next[isFirst ? 0 : 1];
        const QString message = QStringLiteral("%1 %2 %3").arg(isFirst ? "first" : "second").arg(expected).arg(longText);
        // Only the start of the line is printed on failure, since a record is over 2000 characters
        // long.
        ASSERT_TRUE(matches(line, QStringLiteral("Debug"), message)) << line.left(120).toStdString();
        ++expected;
    }
    EXPECT_EQ(next[0], perThread);
    EXPECT_EQ(next[1], perThread);
}

} // namespace
