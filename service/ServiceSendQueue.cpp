#include "ServiceSendQueue.h"

#include "EcDirverReader.h"
#include "ServiceTiming.h"

#include <QMutex>
#include <QMutexLocker>

namespace vornPipeServer {

namespace {

QMutex writerMutex;
std::function<void(const QString&)> clientWriter;
// Held while a state is pushed and while a reply carrying a state is composed
// and queued. The polling thread stores a value before it pushes it, so a
// reply composed after the push reads that value, and one composed before it
// is queued before it.
QMutex stateMutex;

// What each reply carries, named as the pushes of that state.
struct ReplyState {
    const char* command;
    const char* state;
};
constexpr ReplyState replyStates[] = {
    {"getAccessoryType", "changeAccessoryType"},
    {"getVornChargingStatus", "getVornChargingStatus"},
    {"getVornBatteryNum", "getVornBatteryNum"},
    {"getZunoLedLight", "getZunoLedLight"},
    {"getZunoChargingStatus", "getZunoChargingStatus"},
    {"getZunoBatteryNum", "getZunoBatteryNum"},
    {"getSmartChargingStatus", "getSmartChargingStatus"},
    // Its answer reaches the client's handler of the smart-charging state.
    {"setSmartChargingStatus", "getSmartChargingStatus"},
};

void writeToClient(const QString& message)
{
    std::function<void(const QString&)> writer;
    {
        const QMutexLocker lock(&writerMutex);
        writer = clientWriter;
    }
    // Outside the lock: the write waits for the pipe server's thread.
    if (writer)
        writer(message);
}

SendQueueSettings serviceSettings()
{
    SendQueueSettings settings;
    settings.pauseMs = vornDeviceInfos::timing::sendQueuePauseMs;
    settings.write = writeToClient;
    settings.startLog = "server send is running!";
    settings.waitLog = "Queue is waiting!";
    return settings;
}

} // namespace

void setClientWriter(std::function<void(const QString&)> writer)
{
    const QMutexLocker lock(&writerMutex);
    clientWriter = std::move(writer);
}

void pushToClient(const QString& command, const QString& data)
{
    const QMutexLocker lock(&stateMutex);
    SendQueueThread::instance()->enqueueLatest(vornDeviceInfos::EcDirverReader::buildPipeMessage(command, data),
                                               command);
}

void pushEventToClient(const QString& command, const QString& data)
{
    SendQueueThread::instance()->enqueueMessage(vornDeviceInfos::EcDirverReader::buildPipeMessage(command, data));
}

QString stateOfReply(const QString& command)
{
    for (const ReplyState& reply : replyStates)
        if (command == QLatin1String(reply.command))
            return QLatin1String(reply.state);
    return QString();
}

void queueReply(const std::function<QString()>& compose, quintptr origin, const QString& state)
{
    const QMutexLocker lock(&stateMutex);
    SendQueueThread::instance()->enqueueMessage(compose(), origin, state);
}

} // namespace vornPipeServer

SendQueueThread* SendQueueThread::instance()
{
    return instanceWith(vornPipeServer::serviceSettings);
}
