// scmd against a local user who tries to take it from everybody else: a
// foreign user's many connections and unfinished lines are capped, root is
// served meanwhile, and a failed accept does not end the listening.
#include "ScmdFixture.h"

#include "scm/LineSocket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>
#include <vector>

using vorn::test::ScmdFixture;

namespace {

const QString name = QStringLiteral("Kit Test Service");

// Far beyond what one user may hold, and lines just under the longest scmd takes.
constexpr int floodConnections = 300;
constexpr int floodLineBytes = (1 << 20) - 1024;
// What scmd may hold for one foreign user, with room for its own sockets.
constexpr int heldConnectionsLimit = 32 + 8;
constexpr qint64 heldMemoryLimitBytes = 32 << 20;

int socketsOf(qint64 pid)
{
    int sockets = 0;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        sockets += fd.symLinkTarget().contains(QStringLiteral("socket:")) ? 1 : 0;
    return sockets;
}

qint64 residentBytesOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

bool queryAnswered(const ScmdFixture& scm)
{
    const vorn::test::ScResult result = scm.sc({QStringLiteral("query"), name});
    return result.exitCode == 0 && result.output.contains(QStringLiteral("STOPPED"));
}

TEST(ScmdAbuseTest, ForeignUsersConnectionsAndUnfinishedLinesAreCappedAndRootIsServed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a foreign user is needed";
    ScmdFixture scm;
    ASSERT_NO_FATAL_FAILURE(scm.startScmd());
    ASSERT_EQ(scm.createTestService(name).exitCode, 0);
    const qint64 pid = scm.scmdProcessId();
    const int socketsBefore = socketsOf(pid);
    const qint64 memoryBefore = residentBytesOf(pid);

    QProcess flood;
    flood.start(QStringLiteral("setpriv"),
                ScmdFixture::asNobody(QStringLiteral(SCM_FLOOD_CLIENT))
                    << scm.socketPath() << QString::number(floodConnections) << QString::number(floodLineBytes));
    ASSERT_TRUE(scm.waitFor([&] {
        flood.waitForReadyRead(100);
        return flood.canReadLine() || flood.state() == QProcess::NotRunning;
    }));
    const QString report = QString::fromUtf8(flood.readLine());
    ASSERT_TRUE(report.startsWith(QStringLiteral("ready"))) << report.toStdString();

    // While the foreign user holds all it may: root is served, scmd stays small.
    EXPECT_TRUE(queryAnswered(scm)) << scm.scmdOutput().toStdString();
    EXPECT_LE(socketsOf(pid) - socketsBefore, heldConnectionsLimit) << report.toStdString();
    EXPECT_LE(residentBytesOf(pid) - memoryBefore, heldMemoryLimitBytes) << report.toStdString();
    EXPECT_EQ(scm.scmdOutput().count(QStringLiteral("refusing connections of user 65534")), 1);

    // Its quota is its own again once it lets go.
    flood.closeWriteChannel();
    ASSERT_TRUE(flood.waitForFinished());
    EXPECT_TRUE(scm.waitFor([&] { return scm.scAsNobody({QStringLiteral("query"), name}).exitCode == 0; }));
}

TEST(ScmdAbuseTest, ListeningGoesOnAfterAnAcceptFailed)
{
    ScmdFixture scm;
    scm.useScmd(QStringLiteral(SCMD_FOR_ALL_DESCRIPTORS));
    scm.limitOpenFiles(64);
    ASSERT_NO_FATAL_FAILURE(scm.startScmd());
    ASSERT_EQ(scm.createTestService(name).exitCode, 0);
    // The owner's own connections beyond the descriptors scmd has.
    std::vector<std::unique_ptr<vorn::scm::LineSocket>> held;
    for (int i = 0; i < 80; ++i) {
        held.push_back(std::make_unique<vorn::scm::LineSocket>());
        ASSERT_TRUE(held.back()->connectTo(scm.socketPath()));
    }
    ASSERT_TRUE(scm.waitFor([&] { return scm.scmdOutput().contains(QStringLiteral("cannot accept a connection")); }));
    held.clear();
    EXPECT_TRUE(scm.waitFor([&] { return queryAnswered(scm); })) << scm.scmdOutput().toStdString();
    EXPECT_TRUE(QFileInfo::exists(scm.socketPath()));
}

} // namespace
