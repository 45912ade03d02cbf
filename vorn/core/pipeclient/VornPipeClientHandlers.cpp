// The reply handlers of the pipe client: one per command of the table. They
// run on the client's thread; those that wait keep processing events, so
// other handlers may run inside their waits.
#include "core/pipeclient/VornPipeClient.h"

#include "core/pipeclient/AccessoryConnection.h"
#include "core/base/EventWait.h"
#include "core/pipeclient/PipeClientFiles.h"
#include "core/pipeclient/PipeClientLog.h"
#include "core/pipeclient/PipeMessageFields.h"
#include "core/base/VornTiming.h"
#include "programs/ProcessLauncher.h"

#include <QDir>
#include <QPointer>

#include <utility>

namespace timing = vorn::core::timing;
using vorn::core::pipeLog;
using vorn::core::pipeWarning;
using vorn::core::textMember;

namespace {

// The handlers compare the service's answers with exactly these spellings, and failed is also
// passed on in a signal, so both must stay letter for letter as they are.
const QString successed = QStringLiteral("successed");
const QString failed = QStringLiteral("failed");

QString dataOf(const QJsonObject& message)
{
    return textMember(message, QStringLiteral("data"));
}

QString resultOf(const QJsonObject& message)
{
    return textMember(message, QStringLiteral("result"));
}

// "high" 0, "balance" 1, "low" 2; -1 for any other word.
int powerModeNumber(const QString& word)
{
    // The position in this list is the number that goes into the power mode file, so the order
    // must not change. The comparison is case-sensitive: "High" gives -1.
    static const QStringList words{QStringLiteral("high"), QStringLiteral("balance"), QStringLiteral("low")};
    return int(words.indexOf(word));
}

// Runs a step of another part when that part is connected.
template <class Peer, class Step>
void callPeer(Peer* peer, const char* what, Step step)
{
    if (peer)
        step(*peer);
    else
        pipeWarning() << "Pipe client: no " << what << " connected, step left out.";
}

} // namespace

// Fills the table that dispatchCommand searches. Three small factories turn a handler method, an
// int signal or a log prefix into an entry; answers that are only stored or forwarded get a lambda
// in place. The entries capture this, which holds because the table is a member of the same
// client.
void VornPipeClient::initCommandHandlers()
{
    using Self = VornPipeClient;
    const auto member = [this](void (Self::*handler)(const QJsonObject&)) {
        return [this, handler](const QJsonObject& message) { (this->*handler)(message); };
    };
    const auto number = [this](void (Self::*signal)(int), const char* logText, int fallback) {
        // Captured by value, since the entry outlives this call. Only the pointer to logText is
        // kept, so it has to be a string literal or something that lives as long; the same goes
        // for logPrefix below.
        return [=](const QJsonObject& message) { handleNumber(message, signal, logText, fallback); };
    };
    const auto mcuUpdateAnswer = [this](const char* logPrefix) {
        return [=](const QJsonObject& message) { handleMcuUpdateAnswer(message, QString::fromLatin1(logPrefix)); };
    };

    // A command that is not listed ends as "Unknown command" in dispatchCommand. That is why
    // setZunoWakeUpValue has an entry that does nothing: its answer is expected and needs no
    // action. The last argument of number() is the value sent when "data" is neither a number nor
    // a string.
    commandHandlers = {
        {QStringLiteral("getAccessoryType"), member(&Self::handleGetAccessoryType)},
        {QStringLiteral("changeAccessoryType"), member(&Self::handleChangeAccessoryType)},
        {QStringLiteral("getMcuVersion"), member(&Self::handleGetMcuVersion)},
        {QStringLiteral("getHardwareVersion"),
         [this](const QJsonObject& message) { m_hardwareVersion = dataOf(message); }},
        {QStringLiteral("getAccessoryCode"),
         [this](const QJsonObject& message) { m_accessoryCode = dataOf(message); }},
        {QStringLiteral("getMcuUpdateParameters"), member(&Self::handleGetMcuUpdateParameters)},
        {QStringLiteral("powerModeControl"), member(&Self::handlePowerModeControl)},
        {QStringLiteral("getDockLedStatus"),
         [this](const QJsonObject& message) { emit dockLedStatusSignal(dataOf(message)); }},
        {QStringLiteral("setDockLedStatus"), member(&Self::handleSetDockLedStatus)},
        {QStringLiteral("getGraphicsRGB"),
         [this](const QJsonObject& message) { emit graphicsRGBStatusSignal(dataOf(message)); }},
        {QStringLiteral("setGraphicsRGB"), member(&Self::handleSetGraphicsRGB)},
        {QStringLiteral("requestEnterMcuUpdateMode"), member(&Self::handleRequestEnterMcuUpdateMode)},
        {QStringLiteral("requestLeaveMcuUpdateMode"), member(&Self::handleRequestLeaveMcuUpdateMode)},
        {QStringLiteral("requestStartEcUpdate"), member(&Self::handleRequestStartEcUpdate)},
        {QStringLiteral("requestEcUpdate"), member(&Self::handleRequestEcUpdate)},
        {QStringLiteral("setSmartChargingStatus"), member(&Self::handleSetSmartChargingStatus)},
        {QStringLiteral("getSmartChargingStatus"),
         [this](const QJsonObject& message) { emit setSmartChargingResultSignal(dataOf(message)); }},
        {QStringLiteral("disengagedGraphics"), member(&Self::handleDisengagedGraphics)},
        {QStringLiteral("getVornPowerMode"), member(&Self::handleGetVornPowerMode)},
        {QStringLiteral("setVornPowerMode"), member(&Self::handleSetVornPowerMode)},
        {QStringLiteral("getVornZunoSnCode"), member(&Self::handleGetVornZunoSnCode)},
        {QStringLiteral("getZunoLedLight"), number(&Self::zunoLedLightSignal, "received vorn zuno led light: ", 0)},
        {QStringLiteral("getZunoChargingStatus"),
         number(&Self::zunoChargingStatusSignal, "received vorn zuno charging status: ", 255)},
        {QStringLiteral("getZunoBatteryNum"),
         number(&Self::zunoBatteryNumSignal, "received vorn zuno battery num: ", 255)},
        {QStringLiteral("getzunoModeKey"),
         number(&Self::zunoModeKeyPrassedSignal, "received vorn zuno mode key: ", 255)},
        {QStringLiteral("getVornChargingStatus"),
         number(&Self::vornChargingStatusSignal, "received vorn charging status: ", 255)},
        {QStringLiteral("getVornBatteryNum"), number(&Self::vornBatteryNumSignal, "received vorn battery num: ", 255)},
        {QStringLiteral("setZunoWakeUpValue"), [](const QJsonObject&) {}},
        {QStringLiteral("requestMcuUpdate"), mcuUpdateAnswer("receivedRequestMcuUpdate: ")},
        {QStringLiteral("requestZunoMcuUpdate"), mcuUpdateAnswer("receivedZunoRequestMcuUpdate: ")},
    };
}

void VornPipeClient::recordAccessory(const QString& typeWord, int number)
{
    // Done outside callPeer, so that the flags follow the accessory even when no code store is
    // connected.
    vorn::core::updateAccessoryConnectFlags(number);
    callPeer(m_peers.accessoryCode, "accessory code store", [&](vorn::core::AccessoryCodeStore& store) {
        // Both callers take the number from accessoryNumber, which gives 0, 1, 2, 4 or 5, so the
        // narrowing loses nothing.
        store.setAccessoryCodeForQml(quint8(number));
        pipeLog() << "accessory code: " << store.getAccessoryCodeForQml() << ", type: " << typeWord
                  << ", number: " << number;
    });
}

// The type word, the connect flags and the code store are all updated before the first signal, so
// a slot that reads them back finds the new accessory. For "graphicscirra" the number is 5:
// hasGpuConnect becomes 5, then popUpShow(5) and changeAccessoryType("graphicscirra") go out.
void VornPipeClient::handleGetAccessoryType(const QJsonObject& message)
{
    pipeLog() << "setAccessoryShow Enter!";
    const QString word = dataOf(message);
    m_accessoryType = word;
    const int number = vorn::core::accessoryNumber(word);
    recordAccessory(word, number);
    emit popUpShow(number);
    emit changeAccessoryType(word);
}

// Updates the same state as the answer to getAccessoryType, but announces the type before the
// pop-up. An empty or unknown word counts as number 0, which clears both connect flags.
void VornPipeClient::handleChangeAccessoryType(const QJsonObject& message)
{
    const QString word = dataOf(message);
    pipeLog() << "change Type is: " << word;
    const int number = vorn::core::accessoryNumber(word);
    recordAccessory(word, number);
    m_accessoryType = word;
    emit changeAccessoryType(word);
    emit popUpShow(number);
}

void VornPipeClient::handleGetMcuVersion(const QJsonObject& message)
{
    m_mcuVersion = dataOf(message);
    emit changeMcuVerText(m_mcuVersion);
}

// One answer replaces three fields before the signal, so its receiver can fetch them with
// getMcuVer, getHardwareVer and getAccessory. A member missing from the message empties its field
// rather than keeping the old value.
void VornPipeClient::handleGetMcuUpdateParameters(const QJsonObject& message)
{
    m_mcuVersion = textMember(message, QStringLiteral("mcuVer"));
    m_hardwareVersion = textMember(message, QStringLiteral("hardwareVer"));
    m_accessoryCode = textMember(message, QStringLiteral("accessoryCode"));
    emit mcuUpdateRequestResult();
}

// The answer has two shapes. For the "first" request "result" holds the mode number; otherwise
// "data" holds the mode word and "result" the outcome. With data "low" and result "successed", the
// signal carries both texts and 2 is written to the file. With "failed" the signal still goes out,
// but the file keeps its last value.
void VornPipeClient::handlePowerModeControl(const QJsonObject& message)
{
    const QString data = dataOf(message);
    const QString result = resultOf(message);
    if (data == QLatin1String("first")) {
        handleFirstPowerMode(result);
        return;
    }
    // Any other outcome is only logged, and no signal follows.
    if (result != successed && result != failed) {
        pipeLog() << "receive ec power mode setting result: " << result << " with data: " << data;
        return;
    }
    emit setEcPowerModeResultSignal(result, data);
    const int mode = powerModeNumber(data);
    if (result == successed && mode >= 0)
        vorn::core::writeEcPowerModeConfig(mode);
}

void VornPipeClient::handleFirstPowerMode(const QString& result)
{
    // Searching the list instead of converting the text keeps bad input apart from mode 0: an
    // empty or foreign text gives -1, where toInt would give 0, the number for high.
    const int mode = QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}.indexOf(result);
    if (mode >= 0) {
        m_firstPowerMode = mode;
        pipeLog() << "ec power mode first is :" << mode;
        emit getEcPowerModeFirstResultSignal(mode);
        vorn::core::writeEcPowerModeConfig(mode);
        emit setEcPowerModeFirstSuccessedSignal();
        return;
    }
    // An answer outside 0 to 2 leads to a new request after this wait, and a further such answer
    // to another one. Events are processed meanwhile, and a quit during the wait ends the retries.
    if (!vorn::core::waitProcessingEvents(timing::pipeFirstPowerModeRetryWaitMs))
        return;
    pipeLog() << "retry to set ec power mode for first when app restart to run.";
    setEcPowerMode(QStringLiteral("first"));
}

void VornPipeClient::stopResetTimer(const char* logText)
{
    // An answer that arrives after the time-out, or without settingFlagReset having been called,
    // finds the timer idle and is not logged here.
    if (!resetTimer.isActive())
        return;
    resetTimer.stop();
    pipeLog() << logText;
}

// Success and failure share one signal with one text: after "successed" it carries "data", the
// state that was set, and after anything else it carries "result", for example "failed". Receivers
// therefore have to tell state texts from outcome texts.
void VornPipeClient::handleSettingResult(const QJsonObject& message, const SettingResultTexts& texts,
                                         void (VornPipeClient::*signal)(QString))
{
    // Stopped before the signal goes out, so that a slot which starts the timer for a new setting
    // does not have it stopped again here.
    stopResetTimer(texts.stopTimer);
    const QString data = dataOf(message);
    const QString result = resultOf(message);
    if (result == successed) {
        (this->*signal)(data);
        return;
    }
    if (result == failed)
        pipeLog() << texts.failedPrefix << data << " failed.";
    else
        pipeLog() << texts.unexpectedPrefix << result;
    // The page waits for an answer to enable its switch again and to put back
    // the state it showed before the click.
    (this->*signal)(result);
}

void VornPipeClient::handleSetDockLedStatus(const QJsonObject& message)
{
    handleSettingResult(message,
                        {"Stop the resetTimer when received dock led setting result", "Set dock led status to ",
                         "Unexpected dock led setting result: "},
                        &VornPipeClient::setDockLedResultSignal);
}

void VornPipeClient::handleSetSmartChargingStatus(const QJsonObject& message)
{
    // The signal named here also carries the answers to getSmartChargingStatus, so its receivers
    // get queried states as well as setting results.
    handleSettingResult(message,
                        {"Stop the resetTimer when received smart charging setting result",
                         "Set smart charging status to ", "Unexpected smart charging setting result: "},
                        &VornPipeClient::setSmartChargingResultSignal);
}

void VornPipeClient::handleSetGraphicsRGB(const QJsonObject& message)
{
    const QString result = resultOf(message);
    // The outcome goes out for every answer. The new value follows only after success, through the
    // signal that also serves getGraphicsRGB, so a failed setting leaves the shown value alone.
    // The reset timer plays no part here.
    emit setGraphicsRGBResultSignal(result);
    if (result == successed)
        emit graphicsRGBStatusSignal(dataOf(message));
}

void VornPipeClient::handleRequestEnterMcuUpdateMode(const QJsonObject& message)
{
    const QString data = dataOf(message);
    if (data == successed) {
        // Announced before the flash is started, so that a directly connected page can react
        // before mcuUpdate takes over this thread.
        emit beginGraphicsMcuUpdating();
        callPeer(m_peers.updates, "updater", [](vorn::core::FirmwareUpdateSteps& updates) { updates.mcuUpdate(); });
        return;
    }
    // No flash follows a refusal, so the sleep-button action parked for the update is restored
    // before the answer's text is reported.
    callPeer(m_peers.power, "power manager",
             [](vorn::core::PowerSettingRestore& power) { power.getNoPowerModeFromLocal(); });
    emit mcuUpdateResultNotify(data);
}

void VornPipeClient::handleRequestLeaveMcuUpdateMode(const QJsonObject& message)
{
    emit changeMcuVerText(dataOf(message));
    // After a graphics dock's firmware update the machine restarts so that the
    // dock's graphics card comes back.
    if (hasGpuConnect != 2 && hasGpuConnect != 5)
        return;
    // Events are processed during the wait, and when the program quits in the meantime the restart
    // is not asked for.
    if (vorn::core::waitProcessingEvents(timing::pipeMcuLeaveRestartWaitMs))
        restartSystem();
}

// Serves both requestMcuUpdate and requestZunoMcuUpdate, which differ only in the log prefix. Any
// "data" other than "successed", a missing one included, counts as a failure and is reported as 0.
void VornPipeClient::handleMcuUpdateAnswer(const QJsonObject& message, const QString& logPrefix)
{
    const QString data = dataOf(message);
    if (data == successed)
        pipeLog() << logPrefix << textMember(message, QStringLiteral("mcuVer"));
    callPeer(m_peers.updates, "updater", [&](vorn::core::FirmwareUpdateSteps& updates) {
        // The result is reported before the progress ends, the order that FirmwareUpdateSteps lays
        // down.
        updates.mcuUpdateResultNotify(data == successed ? 1 : 0);
        updates.stopProgressBar();
    });
    pipeLog() << logPrefix << data;
}

// The common end of the two ways a hand-over can fail: ecAnswerTimer running out, and an answer
// other than "successed".
void VornPipeClient::refuseEcUpdate()
{
    // No flash follows: the sleep button parked for it comes back now.
    callPeer(m_peers.power, "power manager",
             [](vorn::core::PowerSettingRestore& power) { power.getNoPowerModeFromLocal(); });
    // Sent after the restore, so that receivers are told once that step has been made.
    emit ecUpdateRefused();
}

void VornPipeClient::handleRequestStartEcUpdate(const QJsonObject& message)
{
    // Stopped before anything else: the wait further down processes events, and a timer still
    // running could report a refusal in the middle of an accepted update.
    ecAnswerTimer.stop();
    // The page has been told that the update failed: a late hand-over starts
    // no flash behind its back; the user may ask again.
    if (std::exchange(m_ecAnswerTimedOut, false)) {
        // The exchange has already cleared the flag, so one late answer is dropped and the next
        // one is judged on its own.
        pipeLog() << "requestStartEcUpdate: late answer ignored: " << dataOf(message);
        return;
    }
    if (dataOf(message) != successed) {
        refuseEcUpdate();
        return;
    }
    callPeer(m_peers.updates, "updater", [](vorn::core::FirmwareUpdateSteps& updates) { updates.ecUpdate(); });
    // The flash tool restarts the machine when it succeeds; still running
    // after this wait means it did not. A flash still under way is let finish.
    if (!vorn::core::waitProcessingEvents(timing::pipeEcUpdateRestartWaitMs))
        return;
    // The updater may call back long after this handler has returned. The QPointer turns null if
    // the client is destroyed by then, where a captured this would dangle.
    const QPointer<VornPipeClient> self(this);
    const auto fallback = [self](bool toolEnded) {
        if (!self)
            return;
        // The failure is reported whether or not the tool has ended; toolEnded decides only about
        // the restart.
        emit self->ecWriteIniFailed();
        if (toolEnded)
            self->restartSystem();
        else
            pipeWarning() << "requestStartEcUpdate: the flash tool still runs; no restart in the middle of a flash.";
    };
    // Without an updater this handler has started no flash tool, so there is nothing to wait for
    // and the fallback runs at once as if the tool had ended.
    if (m_peers.updates)
        m_peers.updates->afterEcUpdate(fallback);
    else
        fallback(true);
}

void VornPipeClient::handleRequestEcUpdate(const QJsonObject& message)
{
    // Anything but "successed" counts as a failure and uses the same signal as the fallback after
    // an accepted hand-over.
    if (dataOf(message) == successed)
        pipeLog() << "ec update successful!";
    else
        emit ecWriteIniFailed();
}

void VornPipeClient::handleGetVornPowerMode(const QJsonObject& message)
{
    const QString data = dataOf(message);
    // "hide" is let through besides the three mode words; any other text is logged but not passed
    // to the receivers.
    if (powerModeNumber(data) >= 0 || data == QLatin1String("hide"))
        emit getVornPowerModeResultSignal(data);
    pipeLog() << "received get vorn power mode result: " << data;
}

void VornPipeClient::handleSetVornPowerMode(const QJsonObject& message)
{
    // For mode "low" a success emits ("low", "low") and a failure ("failed", "low"), so the second
    // argument identifies the request in both cases. Any other result emits nothing and is only
    // logged.
    const QString data = dataOf(message);
    const QString result = resultOf(message);
    // A failure names the mode it failed for, as a success does: several
    // requests may wait at once.
    if (result == successed)
        emit setVornPowerModeResultSignal(data, data);
    else if (result == failed)
        emit setVornPowerModeResultSignal(failed, data);
    pipeLog() << "received set vorn power mode result: " << result << " with data: " << data;
}

void VornPipeClient::handleGetVornZunoSnCode(const QJsonObject& message)
{
    const QString data = dataOf(message);
    // Passed on unchecked, so a message without "data" gives receivers an empty code.
    emit getVornZunoSnCodeResultSignal(data);
    pipeLog() << "received get vorn zuno sn code result: " << data;
}

void VornPipeClient::handleNumber(const QJsonObject& message, void (VornPipeClient::*signal)(int),
                                  const char* logText, int fallback)
{
    const std::optional<int> read = vorn::core::integerData(message);
    if (!read)
        pipeWarning() << "Invalid data type for 'data' field in JSON object.";
    // The fallback stands in only when "data" is missing or of another type. For the battery
    // number, "87" and 87 both give 87, true gives 255, and the text "abc" gives 0, because
    // integerData reads it as a failed conversion and not as no value.
    const int value = read.value_or(fallback);
    (this->*signal)(value);
    pipeLog() << logText << value;
}

void VornPipeClient::handleDisengagedGraphics(const QJsonObject&)
{
    // Written before the script is started, so that the flag is already in place when the program
    // comes up again.
    vorn::core::writeRestartGpuFlag();
    pipeLog() << "GraphicsDisengaged_log: restart app before ban gpu.";
    pipeLog() << "QProcess restart.bat when ban gpu.";
    // The script of the installation folder itself, never one found on the search path.
    if (!vorn::programs::launcher().startDetached(
            {QStringLiteral("./restart.bat"), {}, QDir::currentPath(), {}}))
        pipeWarning() << "restart.bat could not be started.";
    pipeLog() << "Quit app when ban gpu.";
    // Comes last: the script is started detached and so does not end with this process, which can
    // now be asked to quit.
    emit quitAppBeforeRestart();
}

// Only asks for the restart. When no restart object is connected or the request is refused, a
// warning is logged and the program carries on.
void VornPipeClient::restartSystem()
{
    callPeer(m_peers.system, "system restart", [](vorn::core::SystemRestart& system) {
        if (!system.restart(timing::restartDelaySeconds))
            pipeWarning() << "The system restart was refused.";
    });
}
