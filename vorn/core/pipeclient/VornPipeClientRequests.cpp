// The requests of the pipe client: each one message, queued at once; the
// answer reaches the reply handler of the same command.
#include "core/pipeclient/VornPipeClient.h"

#include "core/pipeclient/PipeClientLog.h"
#include "core/pipeclient/PipeMessageFields.h"
#include "core/base/VornTiming.h"
#include "sendqueue/SendQueueThread.h"
#include "timing/Timing.h"

// Turns the object into text once, so the logged line and the queued message are the same. Each
// request in this class's methods here ends in this call, except testZunoledLight, which queues
// nothing. The call returns without an answer; callers must not expect a result when it comes
// back.
void VornPipeClient::enqueue(const QJsonObject& request)
{
    const QString text = vorn::core::messageText(request);
    vorn::core::pipeLog() << text;
    m_sendQueue->enqueueMessage(text);
}

// Builds an object with exactly the keys cmd and data. For example, setDockLedStatus with "x"
// gives cmd "setDockLedStatus" and data "x". The data is a string, so a caller with a number or a
// level has to pass it as text.
void VornPipeClient::sendRequest(const QString& command, const QString& data)
{
    enqueue({{QStringLiteral("cmd"), command}, {QStringLiteral("data"), data}});
}

// The command on the pipe is getAccessoryType, without the "Show" of the method name, so look for
// that shorter name when tracing the message or its answer.
void VornPipeClient::getAccessoryTypeShow()
{
    sendRequest(QStringLiteral("getAccessoryType"));
}

void VornPipeClient::getMcuVersion()
{
    sendRequest(QStringLiteral("getMcuVersion"));
}

void VornPipeClient::getDockLedStatus()
{
    sendRequest(QStringLiteral("getDockLedStatus"));
}

void VornPipeClient::setDockLedStatus(const QString& statusCmd)
{
    sendRequest(QStringLiteral("setDockLedStatus"), statusCmd);
}

void VornPipeClient::getGraphicsRGB()
{
    sendRequest(QStringLiteral("getGraphicsRGB"));
}

void VornPipeClient::setGraphicsRGB(const QString& statusCmd)
{
    sendRequest(QStringLiteral("setGraphicsRGB"), statusCmd);
}

// The command sent is powerModeControl, not the method's name. It is separate from
// setVornPowerMode, which sends a command of its own.
void VornPipeClient::setEcPowerMode(const QString& modeCmd)
{
    sendRequest(QStringLiteral("powerModeControl"), modeCmd);
}

void VornPipeClient::getVornPowerMode()
{
    sendRequest(QStringLiteral("getVornPowerMode"));
}

void VornPipeClient::setVornPowerMode(const QString& cmd)
{
    sendRequest(QStringLiteral("setVornPowerMode"), cmd);
}

void VornPipeClient::setSmartChargingStatus(const QString& status)
{
    sendRequest(QStringLiteral("setSmartChargingStatus"), status);
}

void VornPipeClient::getSmartChargingStatus()
{
    sendRequest(QStringLiteral("getSmartChargingStatus"));
}

void VornPipeClient::getVornBatteryNum()
{
    sendRequest(QStringLiteral("getVornBatteryNum"));
}

void VornPipeClient::getVornChargingStatus()
{
    sendRequest(QStringLiteral("getVornChargingStatus"));
}

void VornPipeClient::getVornZunoSnCode()
{
    sendRequest(QStringLiteral("getVornZunoSnCode"));
}

void VornPipeClient::getZunoLedLight()
{
    sendRequest(QStringLiteral("getZunoLedLight"));
}

// The interval is set on the queue and not on this one message, so requests of other kinds that
// share the queue are sent under it too.
void VornPipeClient::setZunoLedLight(const QString& light)
{
    // Brightness sliders send many levels in a row: they go out at the short
    // pace, which stays until revertQueueTimer.
    m_sendQueue->setSendInterval(vorn::core::timing::pipeZunoLedSendIntervalMs);
    sendRequest(QStringLiteral("setZunoLedLight"), light);
}

void VornPipeClient::getZunoBatteryNum()
{
    sendRequest(QStringLiteral("getZunoBatteryNum"));
}

void VornPipeClient::getZunoChargingStatus()
{
    sendRequest(QStringLiteral("getZunoChargingStatus"));
}

void VornPipeClient::setZunoWakeUpValue(const QString& value)
{
    sendRequest(QStringLiteral("setZunoWakeUpValue"), value);
}

// Sends no message and logs nothing: it only emits the signal, and whatever is connected to it
// does the work.
void VornPipeClient::testZunoledLight()
{
    emit zunoLedLightTestSignal();
}

void VornPipeClient::getMcuUpdateParameters()
{
    // Goes to enqueue directly because this message has no data key; it carries three named fields
    // instead. They are sent without values but stay in the object as keys.
    enqueue({{QStringLiteral("cmd"), QStringLiteral("getMcuUpdateParameters")},
             {QStringLiteral("mcuVer"), QString()},
             {QStringLiteral("hardwareVer"), QString()},
             {QStringLiteral("accessoryCode"), QString()}});
}

void VornPipeClient::requestBeginGraphicsMcuUpdate()
{
    sendRequest(QStringLiteral("requestBeginGraphicsMcuUpdate"));
}

// No timer is started here, unlike in requestStartEcUpdate, so a missing answer is not noticed by
// this method.
void VornPipeClient::requestEnterMcuUpdateMode()
{
    sendRequest(QStringLiteral("requestEnterMcuUpdateMode"));
}

void VornPipeClient::requestLeaveMcuUpdateMode()
{
    sendRequest(QStringLiteral("requestLeaveMcuUpdateMode"));
}

void VornPipeClient::requestStartEcUpdate()
{
    sendRequest(QStringLiteral("requestStartEcUpdate"));
    // Cleared before the timer starts, so that a timeout left from an earlier update is not taken
    // for one of this update.
    m_ecAnswerTimedOut = false;
    // The wait counts from the moment of queuing, not of sending: time spent behind earlier
    // messages in the queue uses up part of it.
    ecAnswerTimer.start(vorn::timing::scaled(vorn::core::timing::pipeEcUpdateAnswerWaitMs));
}

// Only the path travels in the message, not the file's contents, and it is passed on without a
// check that the file exists.
void VornPipeClient::requestZunoMcuUpdate(const QString& path)
{
    sendRequest(QStringLiteral("requestZunoMcuUpdate"), path);
}
