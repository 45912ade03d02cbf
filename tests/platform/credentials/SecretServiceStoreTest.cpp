// The credential store against the real keyring of the tests' D-Bus session
// (scripts/test starts an unlocked one).
#include "credentials/SecretServiceCredentialStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vorn::credentials::CredentialStatus;
using vorn::credentials::SecretServiceCredentialStore;
using vorn::credentials::StoredCredential;

// Target names of this run only, so that parallel runs and earlier runs
// cannot meet.
QString target(const char* name)
{
    return QStringLiteral("VornTest-%1-%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(name));
}

class SecretServiceStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            << "needs the D-Bus session with a keyring that scripts/test starts";
    }

    SecretServiceCredentialStore store{5000};
};

TEST_F(SecretServiceStoreTest, WriteReplaceReadAndRemove)
{
    const struct {
        const char* name;
        QString userName;
        QString secret;
    } cases[] = {
        {"plain", QStringLiteral("someone@example.com"), QStringLiteral("dummy-Passw0rd")},
        {"unicode", QStringLiteral("用户@example.com"), QStringLiteral("パスワード🔑 with blanks ")},
        {"empty-secret", QStringLiteral("13800000000"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = target(c.name);
        ASSERT_EQ(store.write(name, QStringLiteral("first@example.com"), QStringLiteral("first")),
                  CredentialStatus::Ok);
        ASSERT_EQ(store.write(name, c.userName, c.secret), CredentialStatus::Ok);

        StoredCredential read;
        ASSERT_EQ(store.read(name, read), CredentialStatus::Ok);
        EXPECT_EQ(read.userName, c.userName);
        EXPECT_EQ(read.secret, c.secret);

        EXPECT_EQ(store.remove(name), CredentialStatus::Ok);
        EXPECT_EQ(store.read(name, read), CredentialStatus::NotFound);
        EXPECT_EQ(store.remove(name), CredentialStatus::NotFound);
    }
}

TEST_F(SecretServiceStoreTest, TargetsAreKeptApart)
{
    ASSERT_EQ(store.write(target("a"), QStringLiteral("a@example.com"), QStringLiteral("secret-a")),
              CredentialStatus::Ok);
    StoredCredential read;
    EXPECT_EQ(store.read(target("b"), read), CredentialStatus::NotFound);
    EXPECT_EQ(store.remove(target("b")), CredentialStatus::NotFound);
    ASSERT_EQ(store.read(target("a"), read), CredentialStatus::Ok);
    EXPECT_EQ(read.secret, QStringLiteral("secret-a"));
    EXPECT_EQ(store.remove(target("a")), CredentialStatus::Ok);
}

// A save whose note of a late save cannot be dropped afterwards is reported
// failed: the note would have the next operation delete what was stored.
TEST_F(SecretServiceStoreTest, ASaveWhoseNoteCannotBeDroppedIsReportedFailed)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString name = target("stuck-note");
    // In the note's place, a folder that holds a file: no removal takes it.
    const QString note = config.filePath(QStringLiteral("vorn/late-credential-saves/")
                                         + QString::fromLatin1(name.toUtf8().toHex()));
    ASSERT_TRUE(QDir().mkpath(note + QStringLiteral("/held")));

    EXPECT_EQ(store.write(name, QStringLiteral("a@example.com"), QStringLiteral("secret-a")), CredentialStatus::Failed);

    ASSERT_TRUE(QDir(note).removeRecursively());
    EXPECT_EQ(store.write(name, QStringLiteral("a@example.com"), QStringLiteral("secret-a")), CredentialStatus::Ok);
    StoredCredential read;
    ASSERT_EQ(store.read(name, read), CredentialStatus::Ok);
    EXPECT_EQ(read.secret, QStringLiteral("secret-a"));
    EXPECT_EQ(store.remove(name), CredentialStatus::Ok);
    if (before.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", before);
}

} // namespace
