#include "PipeServerFixture.h"

#include "support/EventWaits.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <algorithm>

namespace vorn::service::test {

namespace {

// One socket folder for the process: the server is made once and keeps it;
// the folder goes when the process ends.
void useProcessPipeFolder()
{
    static QTemporaryDir dir;
    static const bool prepared = [] {
        // Traversable by a client of another user, as /run is.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther
                                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        qputenv("VORN_PIPE_DIR", QFile::encodeName(dir.filePath(QStringLiteral("pipe"))));
        return true;
    }();
    (void)prepared;
}

// The connections the server holds open: it closes each one once it has seen it end.
int openConnections(const QObject& server)
{
    const QList<QLocalSocket*> sockets = server.findChildren<QLocalSocket*>();
    return int(std::count_if(sockets.cbegin(), sockets.cend(),
                             [](const QLocalSocket* socket) { return socket->isOpen(); }));
}

} // namespace

void PipeServerFixture::SetUp()
{
    AccessoryManagerFixture::SetUp();
    vorn::timing::setClock(nullptr);
    useProcessPipeFolder();
    server = vornPipeServer::VornPipeServer::instance();
    ASSERT_TRUE(server->isListening());
    // The clients of the test before have closed their ends, but the server
    // sees that only in its event loop: until then one of them is its current
    // client, and what this test pushes first would be written to it.
    ASSERT_TRUE(vorn::test::waitUntil([this] { return openConnections(*server) == 0; }))
        << "the server still holds a connection of an earlier test";
}

QByteArray PipeServerFixture::request(const char* command, const char* data)
{
    const QJsonObject object{{QStringLiteral("cmd"), QString::fromUtf8(command)},
                             {QStringLiteral("data"), QString::fromUtf8(data)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray PipeServerFixture::exchange(PipeTestClient& client, const QByteArray& bytes)
{
    const int before = client.messages().size();
    client.write(bytes);
    const QList<QByteArray> messages = client.waitForMessages(before + 1);
    return messages.size() > before ? messages.at(before) : QByteArray();
}

QList<QByteArray> PipeServerFixture::unanswered(PipeTestClient& client, const QByteArray& bytes)
{
    const int before = client.messages().size();
    // Marked apart from every other, so that only its own reply ends the wait.
    static int sentinels = 0;
    const QByteArray mark = QByteArray::number(++sentinels);
    client.write(bytes);
    client.write(R"({"cmd":"getzunoModeKey","data":"","mark":")" + mark + R"("})");
    const QByteArray answer = R"({"cmd":"getzunoModeKey","data":"0","mark":")" + mark + R"("})";
    QList<QByteArray> messages = client.waitForMessage(answer).mid(before);
    messages.removeAll(answer);
    return messages;
}

} // namespace vorn::service::test
