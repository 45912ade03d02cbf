// Listening on "vornPipe": a socket left by a crashed service is cleared only
// when nobody answers on it, anything else in the way is kept and logged,
// and the folder must be the service's own.
#include "support/LogCapture.h"
#include "service/PipeListener.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>

using vorn::test::LogCapture;
using vornPipeServer::listenOnPipe;

namespace {

class PipeListener : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder())); }
    QString folder() const { return root.filePath(QStringLiteral("pipe")); }
    QString socketPath() const { return folder() + QStringLiteral("/vornPipe"); }
    // A socket file as a crashed service leaves it: bound, never unlinked.
    void leaveStaleSocket() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The zeroed struct and the last byte left out keep the path terminated; a longer one
        // would be cut.
        std::strncpy(address.sun_path, QFile::encodeName(socketPath()).constData(), sizeof address.sun_path - 1);
        // Bound but never set to listen, so a connection attempt is refused although the file
        // exists, and closing the descriptor does not remove the file.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    bool answers() const
    {
        QLocalSocket probe;
        probe.connectToServer(socketPath());
        // Succeeds without the server accepting or an event loop running, since the kernel
        // completes the connection into the listen queue.
        return probe.waitForConnected(5000);
    }

    QTemporaryDir root;
    LogCapture log;
};

} // namespace

TEST_F(PipeListener, StaleSocketIsReplacedAfterNobodyAnswered)
{
    leaveStaleSocket();
    QLocalServer server;
    ASSERT_TRUE(listenOnPipe(server, socketPath(), std::nullopt));
    EXPECT_TRUE(answers());
    EXPECT_TRUE(log.hasLine("Removing the stale socket " + socketPath()));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(socketPath()).constData(), &info), 0);
    // Owner only while no group is configured.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(PipeListener, RunningServiceKeepsItsSocket)
{
    QLocalServer running;
    ASSERT_TRUE(running.listen(socketPath()));
    QLocalServer second;
    EXPECT_FALSE(listenOnPipe(second, socketPath(), std::nullopt));
    EXPECT_TRUE(log.hasLine("Cannot listen on vornPipe: " + socketPath() + " is in use by a running service"));
    EXPECT_TRUE(answers());
    // answers() only shows that something listens at the path; this asks that the first server
    // received a connection itself.
    EXPECT_TRUE(running.hasPendingConnections() || running.waitForNewConnection(5000));
}

TEST_F(PipeListener, WhatIsNotOursToRemoveFailsTheListen)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString logLine;
    };
    // Both cases use the same folder: the plain file of the first still lies at the path when the
    // second opens the folder to 0777, and the log must then name the folder.
    const Case cases[] = {
        {"a file that is no socket", [&] {
             QFile file(socketPath());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }, socketPath() + " is not a socket"},
        {"a folder others may write", [&] {
             ::chmod(QFile::encodeName(folder()).constData(), 0777);
         }, folder() + ": writable by others"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        QLocalServer server;
        EXPECT_FALSE(listenOnPipe(server, socketPath(), std::nullopt));
        EXPECT_TRUE(log.hasLine("Cannot listen on vornPipe: " + c.logLine)) << log.lines().join('\n').toStdString();
    }
    // isFile() is false for a socket, so the file was neither deleted nor replaced by one in the
    // two refused listens.
    EXPECT_TRUE(QFileInfo(socketPath()).isFile());
}

TEST_F(PipeListener, SocketIsHandedToTheGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may hand a file to any group";
    QLocalServer server;
    // The group is a bare number: root may give a file to an id that no group on the machine has.
    ASSERT_TRUE(listenOnPipe(server, socketPath(), 4242u));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(socketPath()).constData(), &info), 0);
    // Connecting to a Unix socket on Linux needs write permission on its file: 0660 gives it to
    // owner and group, where 0700 leaves it to the owner.
    EXPECT_EQ(info.st_mode & 0777, 0660u);
    EXPECT_EQ(info.st_gid, 4242u);
}
