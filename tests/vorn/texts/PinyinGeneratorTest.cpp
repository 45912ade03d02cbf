/*
 * Runs the Python generator on the system's Unihan file and compares its standard output byte for
 * byte with PinyinInitials.cpp.
 */
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

// The committed table is what its generator makes of the installed Unihan data.
TEST(PinyinInitials, GeneratorReproducesTheCommittedTable)
{
    const QString readings = QStringLiteral("/usr/share/unicode/Unihan_Readings.txt.bz2");
    if (!QFile::exists(readings))
        GTEST_SKIP() << "no Unihan data (package unicode-data)";
    QProcess generator;
    generator.start(QStringLiteral("python3"),
                    {QStringLiteral(TEXTS_SOURCE_DIR "/make_pinyin_initials.py"), readings});
    // Also false when python3 cannot be started, so the exit code is read only after a finished
    // run.
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    QFile committed(QStringLiteral(TEXTS_SOURCE_DIR "/PinyinInitials.cpp"));
    ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
    // Comparing inside EXPECT_TRUE keeps both whole files out of the failure message.
    EXPECT_TRUE(generator.readAllStandardOutput() == committed.readAll());
}
