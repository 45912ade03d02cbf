#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

// The committed country table is what its generator makes of the installed
// country data, so that it can be rebuilt when that data changes.
TEST(CountryCodes, GeneratorReproducesTheCommittedTable)
{
    for (const char* data : {"/usr/share/iso-codes/json/iso_3166-1.json",
                             "/usr/lib/python3/dist-packages/phonenumbers/__init__.py"})
        if (!QFile::exists(QString::fromLatin1(data)))
            GTEST_SKIP() << "no country data (packages iso-codes, python3-phonenumbers): " << data;
    QProcess generator;
    generator.start(QStringLiteral(TEXTS_SOURCE_DIR "/make_country_codes.py"), {});
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    QFile committed(QStringLiteral(TEXTS_SOURCE_DIR "/countryCodeAndPhoneCode.json"));
    ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(generator.readAllStandardOutput() == committed.readAll());
}
