// The credential store when no keyring can be reached: every operation fails,
// and nothing is written anywhere in the clear instead.
#include "credentials/SecretServiceCredentialStore.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vorn::credentials::CredentialStatus;

bool failed(CredentialStatus status)
{
    return status != CredentialStatus::Ok && status != CredentialStatus::NotFound;
}

// The checks after the environment is set; each case runs in a process of
// its own under ctest, as the store's back end is chosen once a process.
void expectEveryOperationFailsInTheClearNowhere(const char* desktop, const char* kdeVersion)
{
    // No session bus at all, whatever the caller runs in; set before this
    // process first talks to D-Bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vorn-no-bus");
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    qputenv("KDE_SESSION_VERSION", kdeVersion);
    // Where a plain-text fallback would write its settings file.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());

    vorn::credentials::SecretServiceCredentialStore store{5000};
    const QString target = QStringLiteral("VornCredentials");
    EXPECT_TRUE(failed(store.write(target, QStringLiteral("someone@example.com"),
                                   QStringLiteral("dummy-Passw0rd"))));
    // Looked at before the remove, which would take an empty file away again.
    QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
    vorn::credentials::StoredCredential read;
    EXPECT_TRUE(failed(store.read(target, read)));
    EXPECT_TRUE(read.secret.isEmpty());
    EXPECT_TRUE(failed(store.remove(target)));
}

// The Secret Service is what a desktop without KDE is asked.
TEST(NoKeyring, SecretServiceUnreachable)
{
    expectEveryOperationFailsInTheClearNowhere("GNOME", "");
}

// A KDE desktop is asked through KWallet, the path with the plain-text fallback.
TEST(NoKeyring, KWalletUnreachable)
{
    expectEveryOperationFailsInTheClearNowhere("KDE", "4");
}

} // namespace
