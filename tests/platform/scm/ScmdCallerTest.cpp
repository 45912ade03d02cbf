// scmd and a caller that sends requests without reading the replies: its
// replies may not pile up in the manager without end; it is held back until it
// reads, and then gets every reply.
#include "ScmdFixture.h"
#include "ec/UnixSocket.h"
#include "timing/Timing.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using vorn::test::ScmdFixture;

namespace {

const QString name = QStringLiteral("Kit Test Service");

// Far more than the manager keeps for one caller, far less than it takes to
// strain the machine when it keeps everything.
constexpr qint64 floodLimitBytes = 8 << 20;
// A caller whose writes are not taken for this long (scaled) is held back.
constexpr int heldBackMs = 1000;

bool writable(int fd, int timeoutMs)
{
    pollfd p{fd, POLLOUT, 0};
    return ::poll(&p, 1, timeoutMs) > 0;
}

TEST(ScmdCallerTest, CallerThatDoesNotReadItsRepliesIsHeldBackAndLaterGetsThemAll)
{
    ScmdFixture scm;
    ASSERT_NO_FATAL_FAILURE(scm.startScmd());
    scm.createTestService(name);
    const int fd = vorn::ecsim::net::connectTo(QFile::encodeName(scm.socketPath()).toStdString());
    ASSERT_GE(fd, 0);

    const QByteArray request = "{\"op\":\"queryConfig\",\"name\":\"" + name.toUtf8() + "\"}\n";
    const QByteArray batch = request.repeated(1000);
    qint64 sent = 0;
    while (sent < floodLimitBytes && writable(fd, vorn::timing::scaled(heldBackMs))) {
        const qsizetype offset = qsizetype(sent % batch.size());
        const ssize_t n = ::send(fd, batch.constData() + offset, size_t(batch.size() - offset),
                                 MSG_DONTWAIT | MSG_NOSIGNAL);
        ASSERT_TRUE(n > 0 || errno == EAGAIN) << std::strerror(errno);
        sent += std::max<ssize_t>(n, 0);
    }
    EXPECT_LT(sent, floodLimitBytes) << "the manager took every request of a caller that reads nothing";

    // The caller completes its last request and reads: one reply per request.
    const qint64 requests = (sent + request.size() - 1) / request.size();
    const QByteArray rest = batch.mid(qsizetype(sent % batch.size())).left(
        qsizetype(requests * request.size() - sent));
    std::thread finish([fd, &rest] { ::send(fd, rest.constData(), size_t(rest.size()), MSG_NOSIGNAL); });
    qint64 replies = 0;
    char chunk[65536];
    while (replies < requests) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            break;
        replies += std::count(chunk, chunk + n, '\n');
    }
    finish.join();
    ::close(fd);
    EXPECT_EQ(replies, requests);
    EXPECT_TRUE(scm.sc({QStringLiteral("query"), name}).output.contains(QStringLiteral("STOPPED")));
}

} // namespace
