#include "ServiceSendQueue.h"

#include "EcDirverReader.h"
#include "ServiceTiming.h"

#include <QMutex>
#include <QMutexLocker>

namespace vornPipeServer {

namespace {

QMutex writerMutex;
std::function<void(const QString&)> clientWriter;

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
    SendQueueThread::instance()->enqueueLatest(vornDeviceInfos::EcDirverReader::buildPipeMessage(command, data),
                                               command);
}

void pushEventToClient(const QString& command, const QString& data)
{
    SendQueueThread::instance()->enqueueMessage(vornDeviceInfos::EcDirverReader::buildPipeMessage(command, data));
}

QString stateOfReply(const QString& command)
{
    // The getters answer with their own command, which their pushes share, but for the accessory type.
    if (command == QLatin1String("getAccessoryType"))
        return QStringLiteral("changeAccessoryType");
    return command;
}

} // namespace vornPipeServer

SendQueueThread* SendQueueThread::instance()
{
    return instanceWith(vornPipeServer::serviceSettings);
}
