// The remembered sign-in as the sign-in screens use it, against the real
// keyring of the tests' D-Bus session (scripts/test starts an unlocked one),
// and the failures of a store, from the in-memory one.
#include "core/account/CredentialManager.h"
#include "core/base/VornTiming.h"
#include "credentials/CredentialStore.h"
#include "credentials/MemoryCredentialStore.h"

#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using vorn::credentials::CredentialStatus;
using vorn::test::LogCapture;

const QString account = QStringLiteral("someone@example.com");
const QString password = QStringLiteral("dummy-Passw0rd-91c2");

// The process id keeps two test runs that share one keyring from touching each other's entries: in
// process 4711, target("remembered") gives "VornTest-4711-remembered".
QString target(const char* name)
{
    return QStringLiteral("VornTest-%1-%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(name));
}

TEST(CredentialManagerKeyring, SaveExistsReadAndDeleteWithoutThePasswordInTheLog)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        << "needs the D-Bus session with a keyring that scripts/test starts";
    CredentialManager manager;
    const QString name = target("remembered");
    // Capturing starts before the first call on the manager, so the password checks at the end
    // cover the saves, the read and the delete.
    LogCapture log;

    EXPECT_FALSE(manager.credentialExists(name));
    ASSERT_TRUE(manager.saveCredentials(name, QStringLiteral("first@example.com"), QStringLiteral("first-dummy")));
    ASSERT_TRUE(manager.saveCredentials(name, account, password));
    EXPECT_TRUE(manager.credentialExists(name));

    QStringList order;
    QSignalSpy remembered(&manager, &CredentialManager::rememberMeToLogin);
    // Without a receiver object the lambda runs inside the emission itself, so its place in the
    // list is the moment of the signal.
    QObject::connect(&manager, &CredentialManager::rememberMeToLogin, [&] { order << "signal"; });
    // Events keep flowing during the wait before the signal.
    QTimer::singleShot(0, [&] { order << "event during the wait"; });
    // The zero timer can fire before the signal only if this call runs the event loop while it
    // waits. The signal comes before the return, so a caller that gets true has already been
    // handed the account and password.
    EXPECT_TRUE(manager.readCredentials(name));
    order << "returned";

    ASSERT_EQ(remembered.count(), 1);
    EXPECT_EQ(remembered.at(0).at(0).toString(), account);
    EXPECT_EQ(remembered.at(0).at(1).toString(), password);
    EXPECT_EQ(order, (QStringList{"event during the wait", "signal", "returned"}));
    EXPECT_TRUE(log.contains(QStringLiteral("Credentials_log:  read successfully.")));
    EXPECT_TRUE(log.contains(QStringLiteral("Credentials_log:  read: username:  ") + account));

    EXPECT_TRUE(manager.deleteCredentials(name));
    EXPECT_TRUE(log.contains(QStringLiteral("Credentials_log: Credential deleted successfully.")));
    EXPECT_FALSE(manager.credentialExists(name));

    // Both passwords are looked for, the current one and the one that the second save replaced.
    EXPECT_FALSE(log.contains(password)) << log.lines().join('\n').toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("first-dummy")));
}

TEST(CredentialManagerKeyring, MissingCredentialIsSilentExceptForTheDelete)
{
    CredentialManager manager;
    const QString name = target("missing");
    QSignalSpy remembered(&manager, &CredentialManager::rememberMeToLogin);
    LogCapture log;

    // For an entry that does not exist, the read and the existence check return false without a
    // log line. The log has to be checked before the delete, which does add one, with code 1.
    EXPECT_FALSE(manager.readCredentials(name));
    EXPECT_FALSE(manager.credentialExists(name));
    EXPECT_EQ(remembered.count(), 0);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();

    EXPECT_FALSE(manager.deleteCredentials(name));
    EXPECT_TRUE(log.contains(QStringLiteral("Credentials_log: Failed to delete credential. Error: 1")));
}

TEST(CredentialManagerStoreFaults, EveryFailureIsReportedAndLoggedWithItsCode)
{
    vorn::credentials::MemoryCredentialStore store;
    // The manager works on this local store until the pointer is set back to nullptr at the end,
    // which must happen before the store goes out of scope.
    vorn::credentials::setCredentialStore(&store);
    CredentialManager manager;
    // Saved while no fault is set, so that the last check has an entry to find after the failed
    // saves and deletes.
    ASSERT_TRUE(manager.saveCredentials(QStringLiteral("VornCredentials"), account, password));

    const struct {
        CredentialStatus fault;
        const char* code;
    } cases[] = {{CredentialStatus::AccessDenied, "2"},
                 {CredentialStatus::Unavailable, "3"},
                 {CredentialStatus::Failed, "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The fault stays until the next setFault, so all the calls in this pass fail with the
        // same status.
        store.setFault(c.fault);
        QSignalSpy remembered(&manager, &CredentialManager::rememberMeToLogin);
        // A fresh capture for each pass keeps a line logged for the previous code from satisfying
        // the checks.
        LogCapture log;

        EXPECT_FALSE(manager.saveCredentials(QStringLiteral("VornCredentials"), account, password));
        EXPECT_TRUE(log.contains(QStringLiteral("Credentials_log: Failed to save credential. Error: ")
                                 + QLatin1String(c.code)));
        // The result is false just as for a missing entry; only the log line tells a failing store
        // from an absent credential.
        EXPECT_FALSE(manager.credentialExists(QStringLiteral("VornCredentials")));
        EXPECT_TRUE(log.contains(QStringLiteral("Credentials_log: Failed to read credential. Error: ")
                                 + QLatin1String(c.code)));
        EXPECT_FALSE(manager.readCredentials(QStringLiteral("VornCredentials")));
        EXPECT_EQ(remembered.count(), 0);
        EXPECT_FALSE(manager.deleteCredentials(QStringLiteral("VornCredentials")));
        EXPECT_TRUE(log.contains(QStringLiteral("Credentials_log: Failed to delete credential. Error: ")
                                 + QLatin1String(c.code)));
        EXPECT_FALSE(log.contains(password));
    }
    store.setFault(CredentialStatus::Ok);
    EXPECT_TRUE(store.contains(QStringLiteral("VornCredentials"))) << "a failure loses nothing";
    vorn::credentials::setCredentialStore(nullptr);
}

TEST(CredentialManagerReads, AReadInsideAnotherReadsWaitLeavesBothPairsWhole)
{
    vorn::credentials::MemoryCredentialStore store;
    vorn::credentials::setCredentialStore(&store);
    CredentialManager manager;
    ASSERT_TRUE(manager.saveCredentials(QStringLiteral("VornCredentials"), account, password));
    QSignalSpy remembered(&manager, &CredentialManager::rememberMeToLogin);

    // A sign-in pop-up built again while the first one's read still waits.
    QTimer::singleShot(0, [&] { EXPECT_TRUE(manager.readCredentials(QStringLiteral("VornCredentials"))); });
    EXPECT_TRUE(manager.readCredentials(QStringLiteral("VornCredentials")));

    ASSERT_EQ(remembered.count(), 2);
    // Both signals must carry the full pair; a pair kept in one shared place and emptied by the
    // read that finishes first would show up here as blank values.
    for (const QList<QVariant>& pair : remembered) {
        EXPECT_EQ(pair.at(0).toString(), account);
        EXPECT_EQ(pair.at(1).toString(), password);
    }
    vorn::credentials::setCredentialStore(nullptr);
}

} // namespace
