/*
 * Checks how the process at the other end of a socket is identified and which identities a client
 * accepts as its server. Both ends of a real connection are opened here, so the right answer is
 * this process itself; the acceptance rule is then tried on hand-made values.
 */
#include "pipe/PeerCredentials.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace vorn::pipe;

TEST(PeerCredentials, BothEndsOfALocalSocketSeeThisProcess)
{
    QTemporaryDir temp;
    QLocalServer server;
    ASSERT_TRUE(server.listen(temp.filePath("vornPipe")));
    QLocalSocket client;
    client.connectToServer(server.fullServerName());
    ASSERT_TRUE(client.waitForConnected(5000));
    ASSERT_TRUE(server.waitForNewConnection(5000));
    QLocalSocket* accepted = server.nextPendingConnection();
    ASSERT_NE(accepted, nullptr);

    for (qintptr fd : {client.socketDescriptor(), accepted->socketDescriptor()}) {
        const PeerCredentials peer = peerCredentials(fd);
        ASSERT_TRUE(peer.valid);
        EXPECT_EQ(peer.pid, QCoreApplication::applicationPid());
        EXPECT_EQ(peer.uid, ::geteuid());
        EXPECT_EQ(peer.gid, ::getegid());
        EXPECT_TRUE(isTrustedServer(peer));
    }
}

TEST(PeerCredentials, NoSocketGivesNoCredentials)
{
    // The first descriptor is invalid; the second is open but belongs to a pipe, which has no peer
    // to ask about.
    EXPECT_FALSE(peerCredentials(-1).valid);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    EXPECT_FALSE(peerCredentials(ends[0]).valid);
    ::close(ends[0]);
    ::close(ends[1]);
}

TEST(PeerCredentials, AServerIsTrustedWhenRootOrTheClientsOwnUser)
{
    const uint own = ::geteuid();
    struct Case {
        PeerCredentials peer;
        bool trusted;
    };
    // The values are valid, pid, uid and gid. The expectations are computed because own + 1 wraps
    // to 0, root, for the highest uid, and the tests may run as 65534. The last case has uid 0 but
    // is not valid, so it must be refused.
    const Case cases[] = {
        {{true, 1, 0, 0}, true},
        {{true, 1, own, 0}, true},
        {{true, 1, own + 1, 0}, own + 1 == 0},
        {{true, 1, 65534, 0}, own == 65534},
        {{false, -1, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isTrustedServer(c.peer), c.trusted) << "uid " << c.peer.uid << " valid " << c.peer.valid;
}
