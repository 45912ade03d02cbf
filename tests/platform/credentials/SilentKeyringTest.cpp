// The credential store when the keyring takes every request and never
// answers (a prompt that nobody sees, a daemon that hangs): each operation
// fails once its bound has passed, rather than holding the caller for as
// long as D-Bus lets a call wait. The keyring is a real gnome-keyring-daemon
// on a session bus of the test's own, stopped once it owns its name.
#include "credentials/SecretServiceCredentialStore.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

using vorn::credentials::CredentialStatus;

constexpr int answerWaitMs = 800;

class SilentKeyring : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        bus.setProgram(QStringLiteral("dbus-daemon"));
        bus.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        bus.start();
        ASSERT_TRUE(bus.waitForReadyRead(10000)) << "no dbus-daemon";
        // Set before this process first talks to D-Bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
        // The store's notes of late saves, for this process and the programs it starts.
        qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());

        QProcess keyring;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        keyring.setProcessEnvironment(environment);
        keyring.start(QStringLiteral("gnome-keyring-daemon"),
                      {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        keyring.write("vorn-test-keyring");
        keyring.closeWriteChannel();
        ASSERT_TRUE(keyring.waitForFinished(10000));

        // The daemon it forked claims the name a moment later.
        QDBusConnectionInterface* names = QDBusConnection::sessionBus().interface();
        QElapsedTimer claimed;
        claimed.start();
        while (!names->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")) && claimed.elapsed() < 10000)
            QThread::msleep(50);
        ASSERT_TRUE(names->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")));
        keyringPid = names->servicePid(QStringLiteral("org.freedesktop.secrets"));
        ASSERT_GT(keyringPid, 0u);
        ASSERT_EQ(::kill(static_cast<pid_t>(keyringPid), SIGSTOP), 0);
    }

    void TearDown() override
    {
        // A daemon that claimed its name only after a failed check is ended too.
        if (keyringPid == 0 && bus.state() == QProcess::Running)
            keyringPid = QDBusConnection::sessionBus().interface()->servicePid(QStringLiteral("org.freedesktop.secrets"));
        if (keyringPid > 0) {
            ::kill(static_cast<pid_t>(keyringPid), SIGKILL);
            ::kill(static_cast<pid_t>(keyringPid), SIGCONT);
        }
        bus.kill();
        bus.waitForFinished();
    }

    QTemporaryDir folder;
    QProcess bus;
    uint keyringPid = 0;
};

TEST_F(SilentKeyring, EveryOperationFailsWithinItsBound)
{
    vorn::credentials::SecretServiceCredentialStore store(answerWaitMs);
    const QString target = QStringLiteral("VornCredentials");
    const struct {
        const char* name;
        std::function<CredentialStatus()> operation;
    } cases[] = {
        {"write", [&] { return store.write(target, QStringLiteral("someone@example.com"), QStringLiteral("dummy-Passw0rd")); }},
        {"read", [&] {
             vorn::credentials::StoredCredential read;
             return store.read(target, read);
         }},
        {"remove", [&] { return store.remove(target); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(c.operation(), CredentialStatus::Failed);
        EXPECT_GE(clock.elapsed(), answerWaitMs - 50);
        EXPECT_LT(clock.elapsed(), answerWaitMs + 2000);
    }
}

// A save that passed its bound was reported failed, and the sign-in
// remembers nothing: once the keyring answers again, the next start finds
// nothing either, whether the program that saved still runs or has quit.
// Each program has looked for the credential first (the sign-in pop-up
// does), so its keyring session is open when the keyring stops.
TEST_F(SilentKeyring, ASaveReportedFailedIsNotThereOnceTheKeyringAnswers)
{
    const QString target = QStringLiteral("VornCredentials");
    const QString user = QStringLiteral("someone@example.com");
    const QString secret = QStringLiteral("dummy-Passw0rd");
    const auto stop = [this] { return ::kill(static_cast<pid_t>(keyringPid), SIGSTOP) == 0; };
    const struct {
        const char* name;
        std::function<int()> lookStopAndSave;
    } cases[] = {
        {"the program still runs",
         [&] {
             vorn::credentials::SecretServiceCredentialStore store(answerWaitMs);
             vorn::credentials::StoredCredential found;
             store.read(target, found);
             EXPECT_TRUE(stop());
             return static_cast<int>(store.write(target, user, secret));
         }},
        {"the program has quit",
         [&] {
             QProcess program;
             program.start(QStringLiteral(SAVE_ONCE_PROGRAM), {target, user, secret, QString::number(answerWaitMs)});
             EXPECT_TRUE(program.waitForReadyRead(10000));
             EXPECT_EQ(program.readLine().trimmed(), QByteArray("looked"));
             EXPECT_TRUE(stop());
             program.write("\n");
             EXPECT_TRUE(program.waitForFinished(10000));
             return program.exitCode();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(::kill(static_cast<pid_t>(keyringPid), SIGCONT), 0);
        vorn::credentials::SecretServiceCredentialStore(5000).remove(target);
        EXPECT_EQ(c.lookStopAndSave(), static_cast<int>(CredentialStatus::Failed));
        ASSERT_EQ(::kill(static_cast<pid_t>(keyringPid), SIGCONT), 0);
        // The next start's store.
        vorn::credentials::SecretServiceCredentialStore next(5000);
        vorn::credentials::StoredCredential read;
        CredentialStatus status = CredentialStatus::Ok;
        QElapsedTimer clock;
        clock.start();
        while ((status = next.read(target, read)) != CredentialStatus::NotFound && clock.elapsed() < 10000) {
            QCoreApplication::processEvents();
            QThread::msleep(100);
        }
        EXPECT_EQ(status, CredentialStatus::NotFound) << "remembered: " << read.userName.toStdString();
        // Nothing that lands late brings it back.
        QThread::msleep(1000);
        QCoreApplication::processEvents();
        EXPECT_EQ(next.read(target, read), CredentialStatus::NotFound);
    }
}

} // namespace
