// The manager's clients against a manager of the test's own that answers late.
#include "scm/ScmClient.h"
#include "scm/ServiceErrors.h"
#include "timing/Timing.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Takes one connection, reads its request and answers success after a delay.
class SlowManager {
public:
    SlowManager(const QString& path, std::chrono::milliseconds delay)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(path);
        std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
        m_listening = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && ::listen(m_fd, 1) == 0;
        if (m_listening)
            m_thread = std::thread([this, delay] { answerOnce(delay); });
    }
    ~SlowManager()
    {
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool listening() const { return m_listening; }

private:
    void answerOnce(std::chrono::milliseconds delay)
    {
        const int client = ::accept(m_fd, nullptr, nullptr);
        if (client < 0)
            return;
        char request[4096];
        ssize_t n = 0;
        while ((n = ::recv(client, request, sizeof request, 0)) > 0 && !std::memchr(request, '\n', size_t(n))) {
        }
        std::this_thread::sleep_for(delay);
        const char reply[] = "{\"error\":0}\n";
        ::send(client, reply, sizeof reply - 1, MSG_NOSIGNAL);
        ::close(client);
    }

    int m_fd = -1;
    bool m_listening = false;
    std::thread m_thread;
};

// A run with its waits made short still gives a busy machine the whole margin
// to answer: the margin is not one of the manager's waits.
TEST(ScmClientTest, AnAnswerWithinTheMarginArrivesUnderAShortTimeScale)
{
    QTemporaryDir root;
    const QString socket = root.filePath(QStringLiteral("scm.sock"));
    qputenv("VORN_SCM_SOCKET", QFile::encodeName(socket));
    vorn::timing::setScale(0.1);
    SlowManager manager(socket, std::chrono::milliseconds(1500));
    ASSERT_TRUE(manager.listening());
    EXPECT_EQ(vorn::scm::ScmClient().openManager(vorn::scm::Access::All), vorn::scm::NO_ERROR);
}

} // namespace
