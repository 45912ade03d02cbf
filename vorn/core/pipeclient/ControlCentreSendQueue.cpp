#include "core/pipeclient/ControlCentreSendQueue.h"

#include "core/pipeclient/VornPipeClient.h"
#include "core/base/VornTiming.h"

namespace vorn::core {

SendQueueSettings controlCentreSendQueueSettings(std::function<void(const QString&)> write)
{
    SendQueueSettings settings;
    settings.pauseMs = timing::pipeSendIntervalMs;
    settings.write = std::move(write);
    settings.startLog = "send Thread is running!";
    settings.takenLog = "SendQueueThread::run";
    settings.destroyLog = "SendQueueThread is kill!";
    return settings;
}

} // namespace vorn::core

namespace {

SendQueueSettings programSettings()
{
    // Messages are queued only by the client, so it exists before the first write.
    return vorn::core::controlCentreSendQueueSettings(
        [](const QString& message) { VornPipeClient::instance()->sendData(message); });
}

} // namespace

SendQueueThread* SendQueueThread::instance()
{
    return instanceWith(&programSettings);
}
