// scmd and its database file: an entry it cannot take stops its start and
// leaves the file as it is, so that no later save drops it; a change whose
// save fails is answered as failed and is not made.
#include "ScmdFixture.h"


#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using vorn::test::ScmdFixture;
using vorn::test::ScResult;

namespace {

const QString name = QStringLiteral("Kit Test Service");

// The strings are joined as they come, without escaping, so a name must hold no quote or
// backslash. startType goes in bare for the same reason: "3" becomes a JSON number, while
// "\"auto\"" becomes a JSON string, which is how one case below gets a value of the wrong type.
QByteArray entry(const QByteArray& serviceName, const QByteArray& startType = "3")
{
    return R"({"config":{"serviceName":")" + serviceName + R"(","displayName":")" + serviceName
         + R"(","serviceType":16,"startType":)" + startType
         + R"(,"errorControl":1,"binaryPathName":"/bin/true","serviceStartName":""},"description":"",)"
           R"("failureActions":{"resetPeriodSeconds":0,"actions":[{"type":1,"delayMs":0}]},"markedForDelete":false})";
}

// A file that cannot be opened reads as empty, so a comparison with content that is not empty
// fails instead of passing by accident.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The state folder is made here because no scmd has run yet to make it. A failed ASSERT leaves
// just this function, so the caller wraps the call in ASSERT_NO_FATAL_FAILURE. The file is closed,
// and so flushed, on return, before scmd reads it.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

TEST(ScmdDatabaseFileTest, EntryItCannotTakeStopsTheStartNamedAndTheFileStaysAsItIs)
{
    // A valid entry placed before a bad one shows that the message counts from 1 and names the bad
    // one: "Kept" is entry 1 and "a/b" is entry 2.
    const QByteArray good = entry("Kept");
    const struct {
        const char* what;
        QByteArray content;
        const char* reason;
    } cases[] = {
        {"a list", "[]", "services.json: not an object holding \"services\""},
        {"services not a list", R"({"services":{"Kept":{}}})", "services.json: \"services\" is not a list"},
        {"bad syntax", R"({"services":[)", "services.json: "},
        {"a name it refuses", R"({"services":[)" + good + "," + entry("a/b") + "]}",
         "service entry 2 (\"a/b\"): 123 "},
        {"a number as text", R"({"services":[)" + entry("Typed", "\"auto\"") + "]}",
         "service entry 1 (\"Typed\"): config.startType is not as the manager writes it"},
        {"an unknown recovery action", R"({"services":[)" + QByteArray(good).replace("\"type\":1", "\"type\":4") + "]}",
         "service entry 1 (\"Kept\"): failureActions.actions.type is not as the manager writes it"},
        {"an entry that is no object", R"({"services":[)" + good + ",7]}", "service entry 2 (\"\"): not an object"},
    };
    // A new fixture per case brings a new folder and an empty scmd log, so a reason found in the
    // output cannot stem from an earlier case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScmdFixture scm;
        ASSERT_NO_FATAL_FAILURE(writeFile(scm.databasePath(), c.content));
        // 1 is scmd's own refusal; a crash or a start that goes on running would give -1.
        EXPECT_EQ(scm.runScmdToItsEnd(), 1);
        EXPECT_TRUE(scm.scmdOutput().contains(QString::fromUtf8(c.reason))) << scm.scmdOutput().toStdString();
        EXPECT_EQ(readFile(scm.databasePath()), c.content);
    }
}

TEST(ScmdDatabaseFileTest, ChangeThatCannotBeSavedIsAnsweredAsFailedAndNotMade)
{
    ScmdFixture scm;
    ASSERT_NO_FATAL_FAILURE(scm.startScmd());
    ASSERT_EQ(scm.createTestService(name).exitCode, 0);
    ASSERT_EQ(scm.sc({QStringLiteral("description"), name, QStringLiteral("Before")}).exitCode, 0);
    // The bytes as they were before the failing changes, for the comparison at the end.
    const QByteArray saved = readFile(scm.databasePath());
    // A folder in the file's place: nothing can be moved over it.
    ASSERT_TRUE(QFile::rename(scm.databasePath(), scm.databasePath() + QStringLiteral(".kept")));
    // This stops the save for root as well, whom a write-protected folder would not hold back.
    ASSERT_TRUE(QDir().mkpath(scm.databasePath()));

    const struct {
        QStringList arguments;
        const char* output;
    } changes[] = {
        {{QStringLiteral("create"), QStringLiteral("Other"), QStringLiteral("binPath="), scm.testServicePath()},
         "[SC] CreateService FAILED 1013:"},
        {{QStringLiteral("description"), name, QStringLiteral("After")}, "[SC] ChangeServiceConfig2 FAILED 1013:"},
        {{QStringLiteral("delete"), name}, "[SC] DeleteService FAILED 1013:"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.output);
        const ScResult result = scm.sc(c.arguments);
        EXPECT_TRUE(result.output.startsWith(QString::fromUtf8(c.output))) << result.output.toStdString();
        EXPECT_EQ(result.exitCode, 1); // errors beyond 255 exit with 1
    }
    // As the file still has it.
    EXPECT_TRUE(scm.sc({QStringLiteral("query"), QStringLiteral("Other")}).output.contains(QStringLiteral("1060")));
    // The description comes from the running manager, not from the file, so it shows that the
    // manager's own copy kept "Before" too. That the service still answers shows the failed delete
    // left it in place.
    const QString description = scm.sc({QStringLiteral("qdescription"), name}).output;
    EXPECT_TRUE(description.contains(QStringLiteral("DESCRIPTION:  Before"))) << description.toStdString();
    EXPECT_EQ(readFile(scm.databasePath() + QStringLiteral(".kept")), saved);
}

} // namespace
