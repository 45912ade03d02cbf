// Who the pipe server lets in, with clients of other users in processes of
// their own: the socket is open to the service's user and the configured
// group only, and a peer of another user is refused by its credentials even
// where the socket file would let it in.
#include "PipeServerFixture.h"

#include "pipe/PipePath.h"
#include "support/EventWaits.h"

#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

using namespace vorn::service::test;

namespace {

constexpr uint kGroup = 4242; // VORN_PIPE_GROUP of this test
constexpr uint kOtherUser = 65534;

class PipeAccess : public PipeServerFixture {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "clients of other users need root to start";
        PipeServerFixture::SetUp();
    }
    // The output of a client of another user; with a count, of one that
    // writes the request that many times at once.
    static QString foreignClient(const char* group, const QByteArray& request, int count = 0)
    {
        QProcess client;
        QStringList arguments{vorn::pipe::pipeSocketPath(), QString::number(kOtherUser), QString::fromUtf8(group),
                              QString::fromUtf8(request)};
        if (count > 0)
            arguments << QString::number(count);
        client.start(QStringLiteral(FOREIGN_PIPE_CLIENT), arguments);
        // Its events are the server's: the loop must run while it waits.
        vorn::test::waitUntil([&] { return client.state() == QProcess::NotRunning; }, 60000);
        return QString::fromUtf8(client.readAllStandardOutput());
    }
    static void setSocketMode(mode_t mode) { ::chmod(QFile::encodeName(vorn::pipe::pipeSocketPath()).constData(), mode); }
};

} // namespace

TEST_F(PipeAccess, SocketIsOpenToItsUserAndGroupOnly)
{
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(vorn::pipe::pipeSocketPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0660u);
    EXPECT_EQ(info.st_gid, kGroup);
    EXPECT_EQ(info.st_uid, ::geteuid());
}

TEST_F(PipeAccess, PeersAreLetInByUserAndGroup)
{
    struct Case {
        const char* name;
        const char* group;
        mode_t socketMode;
        const char* output;
    };
    const Case cases[] = {
        {"member of the group", "4242", 0660, "received [{\"cmd\":\"getzunoModeKey\",\"data\":\"0\"}]\n"},
        {"other user", "-", 0660, "connect failed\n"},
        // A socket opened too wide by mistake: the credentials still keep it out.
        {"other user on an open socket", "-", 0666, "received []\nclosed\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setSocketMode(c.socketMode);
        EXPECT_EQ(foreignClient(c.group, request("getzunoModeKey")), c.output);
    }
    setSocketMode(0660);
    EXPECT_EQ(log.lines().filter(QStringLiteral("Refused a vornPipe client: uid 65534, gid 65534, pid ")).size(), 1);
}

TEST_F(PipeAccess, ClientThatAsksFarFasterThanItIsAnsweredIsCutOffAndTheNextIsAnsweredAtOnce)
{
    // Ten thousand requests in one write, from a peer the service lets in.
    const QString flood = foreignClient("4242", request("getzunoModeKey"), 10000);
    ASSERT_TRUE(flood.endsWith(QStringLiteral("closed\n"))) << flood.toStdString();
    EXPECT_LE(flood.section(QLatin1Char(' '), 1, 1).toInt(), 64) << flood.toStdString();
    EXPECT_EQ(log.lines().filter(QStringLiteral("Closed a vornPipe client that had 64 requests waiting")).size(), 1);

    // Its replies went with it: nothing is ahead of the next client's reply.
    PipeTestClient next;
    ASSERT_TRUE(next.connectToService());
    EXPECT_EQ(exchange(next, request("getzunoModeKey")), R"({"cmd":"getzunoModeKey","data":"0"})");
    EXPECT_EQ(next.messages().size(), 1);
}
