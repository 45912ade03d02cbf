// The service's messages as the control centre's pipe client takes them, over
// a real socket from a server of this process: the input's first byte picks
// a command of the client's own handler table, the second the accessory that
// is connected (some handlers branch on it), and the rest is the message: an
// object's members, any other JSON value as its "data", or else text as its
// "data". Nothing the handlers start runs: no program is launched, no other
// part of the program is connected, and the requests they queue are dropped.

#include "FuzzSupport.h"

#include "core/pipeclient/AccessoryConnection.h"
#include "core/pipeclient/ControlCentreSendQueue.h"
#include "core/pipeclient/VornPipeClient.h"
#include "programs/ProcessLauncher.h"
#include "sendqueue/SendQueueThread.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdlib>

namespace {

class NoLauncher : public vorn::programs::ProcessLauncher {
public:
    vorn::programs::LaunchResult run(const vorn::programs::LaunchRequest&, int) override { return {}; }
    bool startDetached(const vorn::programs::LaunchRequest&) override { return false; }
};

// The client connected to the service's end, both in this process.
struct Line {
    Line()
        : queue(vorn::core::controlCentreSendQueueSettings([](const QString&) {}))
    {
        vorn::programs::setLauncher(&launcher);
        const QString path = vorn::fuzz::workFolder() + QStringLiteral("/vornPipe");
        if (!server.listen(path))
            qFatal("fuzz: cannot listen on %s", qPrintable(path));
        client = new VornPipeClient(path, &queue);
        if (!server.waitForNewConnection(5000))
            qFatal("fuzz: the client did not connect");
        service = server.nextPendingConnection();
        settle();
    }
    // Until the client has read and handled all that was sent; its waits are scaled to almost nothing.
    void settle()
    {
        for (int round = 0; round < 8; ++round)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        queue.dropFrom(0);
    }

    NoLauncher launcher;
    QLocalServer server;
    SendQueueThread queue;
    VornPipeClient* client = nullptr;
    QLocalSocket* service = nullptr;
};

QJsonObject messageOf(const QString& command, const QByteArray& rest)
{
    const QJsonValue value = QJsonDocument::fromJson("[" + rest + "]").array().at(0);
    QJsonObject message;
    if (value.isObject())
        message = value.toObject();
    else if (!value.isUndefined())
        message.insert(QStringLiteral("data"), value);
    else
        message.insert(QStringLiteral("data"), QString::fromUtf8(rest));
    message.insert(QStringLiteral("cmd"), command);
    return message;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_pipe_client_messages";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const bool scaled = (vorn::timing::setScale(1e-4), true);
    static Line line;
    static const QStringList commands = line.client->handledCommands();
    (void)scaled;
    if (size < 2 || commands.isEmpty())
        return 0;
    hasGpuConnect = data[1] % 6;
    hasDockConnect = data[1] / 6 % 2 * 2;
    const QJsonObject message = messageOf(commands.at(data[0] % commands.size()), vorn::fuzz::bytesOf(data + 2, size - 2));
    line.service->write(QJsonDocument(message).toJson(QJsonDocument::Compact));
    line.service->flush();
    line.settle();
    if (line.service->state() != QLocalSocket::ConnectedState)
        std::abort();
    return 0;
}
