// The manager's service database: what a definition may hold, names without
// regard to case, deletion of a running service, and what is kept on disk.
#include "scm/ServiceDatabase.h"
#include "scm/ServiceErrors.h"

#include <gtest/gtest.h>

using namespace vorn::scm;

namespace {

// An empty displayName is passed on as it is. The tests below expect create() to fill it with the
// service name.
ServiceConfig definition(const QString& name, const QString& displayName = {})
{
    ServiceConfig c;
    c.serviceName = name;
    c.displayName = displayName;
    c.serviceType = SERVICE_WIN32_OWN_PROCESS;
    c.startType = SERVICE_AUTO_START;
    c.binaryPathName = QStringLiteral("\"/opt/vorn/VornService/VornService.exe\"");
    return c;
}

// Each row changes one field of a definition that is otherwise accepted, so the expected code can
// only come from that field. The first row changes nothing and proves that the starting point is
// good.
TEST(ServiceDatabaseTest, DefinitionsThatCannotBeServicesAreRefused)
{
    struct Case {
        const char* what;
        std::function<void(ServiceConfig&)> change;
        quint32 expected;
    };
    // The name of 257 characters is one over the Windows limit of 256. Type 0x110 is the
    // own-process type 0x10 with the interactive bit 0x100 added, so it passes where the shared
    // type 0x20 does not. A path of two blanks counts as no program, and LocalSystem is recognised
    // in lower case and with the ".\" prefix.
    const QList<Case> cases{
        {"acceptable", [](ServiceConfig&) {}, NO_ERROR},
        {"no name", [](ServiceConfig& c) { c.serviceName.clear(); }, ERROR_INVALID_NAME},
        {"slash in the name", [](ServiceConfig& c) { c.serviceName = QStringLiteral("a/b"); }, ERROR_INVALID_NAME},
        {"backslash in the name", [](ServiceConfig& c) { c.serviceName = QStringLiteral("a\\b"); }, ERROR_INVALID_NAME},
        {"line end in the name", [](ServiceConfig& c) { c.serviceName = QStringLiteral("Vorn\nService"); },
         ERROR_INVALID_NAME},
        {"control character in the name", [](ServiceConfig& c) { c.serviceName = QStringLiteral("Vorn\x7f"); },
         ERROR_INVALID_NAME},
        {"name too long", [](ServiceConfig& c) { c.serviceName = QString(257, QLatin1Char('x')); }, ERROR_INVALID_NAME},
        {"shared process", [](ServiceConfig& c) { c.serviceType = 0x20; }, ERROR_INVALID_PARAMETER},
        {"interactive", [](ServiceConfig& c) { c.serviceType = 0x110; }, NO_ERROR},
        {"boot start", [](ServiceConfig& c) { c.startType = 0; }, ERROR_INVALID_PARAMETER},
        {"no program", [](ServiceConfig& c) { c.binaryPathName = QStringLiteral("  "); }, ERROR_INVALID_PARAMETER},
        {"LocalSystem", [](ServiceConfig& c) { c.serviceStartName = QStringLiteral(".\\localsystem"); }, NO_ERROR},
        {"another account", [](ServiceConfig& c) { c.serviceStartName = QStringLiteral("someone"); },
         ERROR_INVALID_SERVICE_ACCOUNT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new database for each row: all but three rows keep the name VornService, so a shared
        // one would answer later rows with ERROR_SERVICE_EXISTS.
        ServiceDatabase database;
        ServiceConfig config = definition(QStringLiteral("VornService"));
        c.change(config);
        EXPECT_EQ(database.create(config), c.expected);
        // A refused definition must leave no trace, so the count is checked as well as the code.
        EXPECT_EQ(database.names().size(), c.expected == NO_ERROR ? 1 : 0);
    }
}

// Service names and display names share one space of names, compared without case. The code tells
// which clash it was: ERROR_SERVICE_EXISTS for the same service name, ERROR_DUPLICATE_SERVICE_NAME
// when a service name meets a display name.
TEST(ServiceDatabaseTest, NamesAreUniqueWithoutRegardToCaseAndAgainstDisplayNames)
{
    ServiceDatabase database;
    ASSERT_EQ(database.create(definition(QStringLiteral("VornService"), QStringLiteral("Vorn Display"))), NO_ERROR);
    EXPECT_EQ(database.find(QStringLiteral("vornservice"))->config.displayName, QStringLiteral("Vorn Display"));
    EXPECT_EQ(database.create(definition(QStringLiteral("VORNSERVICE"))), ERROR_SERVICE_EXISTS);
    EXPECT_EQ(database.create(definition(QStringLiteral("vorn display"))), ERROR_DUPLICATE_SERVICE_NAME);
    // The opposite direction to the line above: here the new display name collides with an
    // existing service name.
    EXPECT_EQ(database.create(definition(QStringLiteral("Other"), QStringLiteral("vornService"))),
              ERROR_DUPLICATE_SERVICE_NAME);
    // Succeeds only because the refused attempt to create Other above stored nothing.
    ASSERT_EQ(database.create(definition(QStringLiteral("Other"))), NO_ERROR);
    EXPECT_EQ(database.find(QStringLiteral("Other"))->config.displayName, QStringLiteral("Other"));
}

// The second argument of remove() says whether the service is running. If it is, the record is
// only marked and stays until removeIfMarked() is called; if not, it goes at once.
TEST(ServiceDatabaseTest, RunningServiceIsMarkedAndGoesWhenItStops)
{
    ServiceDatabase database;
    database.create(definition(QStringLiteral("VornService")));
    EXPECT_EQ(database.remove(QStringLiteral("VornService"), true), NO_ERROR);
    ASSERT_NE(database.find(QStringLiteral("VornService")), nullptr);
    EXPECT_EQ(database.remove(QStringLiteral("VornService"), true), ERROR_SERVICE_MARKED_FOR_DELETE);
    // A marked record still holds its name, and the answer names the mark rather than
    // ERROR_SERVICE_EXISTS.
    EXPECT_EQ(database.create(definition(QStringLiteral("VornService"))), ERROR_SERVICE_MARKED_FOR_DELETE);
    EXPECT_TRUE(database.removeIfMarked(QStringLiteral("vornservice")));
    EXPECT_EQ(database.find(QStringLiteral("VornService")), nullptr);
    EXPECT_EQ(database.remove(QStringLiteral("VornService"), false), ERROR_SERVICE_DOES_NOT_EXIST);

    database.create(definition(QStringLiteral("Stopped")));
    // Without a mark this does nothing and returns false, so the record is still there for the
    // remove() that follows.
    EXPECT_FALSE(database.removeIfMarked(QStringLiteral("Stopped")));
    EXPECT_EQ(database.remove(QStringLiteral("Stopped"), false), NO_ERROR);
    EXPECT_TRUE(database.names().isEmpty());
}

// Saves one database and loads the result into a second, then compares the two records field by
// field.
TEST(ServiceDatabaseTest, DefinitionsSurviveTheFileButRunTimeStateAndDeletedServicesDoNot)
{
    ServiceDatabase database;
    database.create(definition(QStringLiteral("VornService")));
    database.create(definition(QStringLiteral("Doomed")));
    // This pointer into the first database is read again at the end of the test. Removing Doomed
    // as a running service only marks it, so no record is erased in between.
    ServiceRecord* kept = database.find(QStringLiteral("VornService"));
    kept->description = QStringLiteral("Vorn Service in Windows");
    kept->failureActions.actions = {{FailureAction::Restart, 0}, {FailureAction::Restart, 0}};
    // State and failure count get values other than those of a fresh record; otherwise the checks
    // for SERVICE_STOPPED and 0 after loading would prove nothing.
    kept->status.currentState = SERVICE_RUNNING;
    kept->failureCount = 2;
    // Doomed is still in memory at this point, marked for deletion, so the way through JSON has to
    // leave it out.
    database.remove(QStringLiteral("Doomed"), true);

    ServiceDatabase loaded;
    QString error;
    EXPECT_TRUE(loaded.loadJson(database.toJson(), &error)) << error.toStdString();
    EXPECT_EQ(loaded.names(), QStringList{QStringLiteral("VornService")});
    const ServiceRecord* record = loaded.find(QStringLiteral("VornService"));
    EXPECT_EQ(record->config, kept->config);
    EXPECT_EQ(record->description, kept->description);
    EXPECT_EQ(record->failureActions, kept->failureActions);
    EXPECT_EQ(record->status.currentState, SERVICE_STOPPED);
    EXPECT_EQ(record->failureCount, 0);
}

} // namespace
