#pragma once
// The control centre's end of the local socket "vornPipe": it connects to the
// device service and keeps reconnecting, checks that the service is who it
// should be, cuts the incoming stream into messages, hands each to the reply
// handler of its command, and sends every request through the send queue.
// Requests return at once; their answers arrive as signals.

#include "core/window/AccessoryTypeSource.h"
#include "core/pipeclient/PipeClientPeers.h"
#include "pipe/MessageFramer.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QLocalSocket;
class SendQueueThread;

namespace vorn {
class BlockingHandOff;
}

class VornPipeClient : public QObject, public vorn::core::AccessoryTypeSource {
    Q_OBJECT

public:
    // The one client of the program, connected to the installation's socket
    // and to the program's send queue; created on first use.
    static VornPipeClient* instance();

    // A client of the socket at serverPath that sends through sendQueue (not
    // owned). It tries to connect at once.
    VornPipeClient(const QString& serverPath, SendQueueThread* sendQueue, QObject* parent = nullptr);
    ~VornPipeClient() override;

    // The objects whose steps the reply handlers call.
    void setPeers(const vorn::core::PipeClientPeers& peers);
    // The updater, connected by the start-up once it exists (it belongs to
    // the web client's part of the program).
    void setUpdateSteps(vorn::core::FirmwareUpdateSteps* updates);

    // The accessory type word for the accessory pop-up (getConnectModelLink).
    QString accessoryType() override;
    // The service's commands whose messages the client handles.
    QStringList handledCommands() const { return commandHandlers.keys(); }

    Q_INVOKABLE void getAccessoryTypeShow();
    void getMcuUpdateParameters();
    void requestBeginGraphicsMcuUpdate();
    void requestEnterMcuUpdateMode();
    void requestLeaveMcuUpdateMode();
    void requestStartEcUpdate();
    void requestZunoMcuUpdate(const QString& path);

public slots:
    // Called by the send-queue thread for every message; the write itself is
    // done on the client's own thread, which owns the socket.
    void sendData(const QString& message);
    void readData();

    void getInitInfosSecond();
    void settingFlagReset();
    void revertQueueTimer();

    QString getConnectModelLink();
    QString getMcuVer();
    QString getHardwareVer();
    QString getAccessory();
    int getFirstPowerMode();
    void setPowerModeTypeFlag(bool flag);
    bool getPowerModeTypeFlag();

    void getMcuVersion();
    void getDockLedStatus();
    void setDockLedStatus(const QString& statusCmd);
    void getGraphicsRGB();
    void setGraphicsRGB(const QString& statusCmd);
    void setEcPowerMode(const QString& modeCmd);
    void getVornPowerMode();
    void setVornPowerMode(const QString& cmd);
    void setSmartChargingStatus(const QString& status);
    void getSmartChargingStatus();
    void getVornBatteryNum();
    void getVornChargingStatus();
    void getVornZunoSnCode();
    void getZunoLedLight();
    void setZunoLedLight(const QString& light);
    void getZunoBatteryNum();
    void getZunoChargingStatus();
    void setZunoWakeUpValue(const QString& value);
    void testZunoledLight();

signals:
    void settingFlagResetSignal();
    void getEcPowerModeFirstResultSignal(int ecPowerModeFirst);
    void setEcPowerModeFirstSuccessedSignal();
    void popUpShow(int popUpId);
    void changeAccessoryType(QString changeType);
    void mcuUpdateRequestResult();
    void mcuUpdateResultNotify(QString result);
    void changeMcuVerText(QString result);
    void ecWriteIniFailed();
    // The service refused the EC hand-over, or did not answer it in time: no
    // flash runs, and the sleep button is back.
    void ecUpdateRefused();
    void beginGraphicsMcuUpdating();
    void dockLedStatusSignal(QString dockLedStatus);
    void setDockLedResultSignal(QString setDockLedResult);
    void graphicsRGBStatusSignal(QString graphicsRGBStatus);
    void setGraphicsRGBResultSignal(QString setGraphicsRGBResult);
    void setEcPowerModeResultSignal(QString setEcPowerModeResult, QString powerMode);
    void setSmartChargingResultSignal(QString setSmartChargingResult);
    void quitAppBeforeRestart();
    void getVornPowerModeResultSignal(QString vornPowerMode);
    void setVornPowerModeResultSignal(QString vornPowerMode, QString powerMode);
    void getVornZunoSnCodeResultSignal(QString zunoSNCode);
    void zunoLedLightSignal(int lightNum);
    void zunoLedLightTestSignal();
    void zunoChargingStatusSignal(int status);
    void zunoModeKeyPrassedSignal(int key);
    void zunoBatteryNumSignal(int num);
    void vornChargingStatusSignal(int status);
    void vornBatteryNumSignal(int num);

private slots:
    void onConnected();
    void onDisconnected();
    void attemptConnection();

private:
    using CommandHandler = std::function<void(const QJsonObject&)>;

    void connectToPipeServer();
    void writeToSocket(const QString& message);
    // Each message is handled in a turn of the event loop of its own, in
    // order, not inside the read that cut it: a handler that waits would
    // otherwise hold the socket's read notification, and nothing the service
    // sent meanwhile would be read until it returned.
    void scheduleDispatch();
    void dispatchNext();
    void dispatchCommand(const QByteArray& message);
    void initCommandHandlers();
    void getInitInfos();
    // A request after its wait (0: none); the sequence stops when the
    // program quits during a wait.
    struct QueryStep {
        int waitMs;
        std::function<void()> request;
    };
    void runQuerySequence(const QList<QueryStep>& steps);
    void sendRequest(const QString& command, const QString& data = {});
    void enqueue(const QJsonObject& request);
    void restartSystem();
    void refuseEcUpdate();

    // Reply handlers, one for each command of the table.
    void handleGetAccessoryType(const QJsonObject& message);
    void handleChangeAccessoryType(const QJsonObject& message);
    void handleGetMcuVersion(const QJsonObject& message);
    void handleGetMcuUpdateParameters(const QJsonObject& message);
    void handlePowerModeControl(const QJsonObject& message);
    void handleFirstPowerMode(const QString& result);
    struct SettingResultTexts {
        const char* stopTimer;
        const char* failedPrefix;
        const char* unexpectedPrefix;
    };
    // The answer to a setting that the page waits for, with the reset timer.
    void handleSettingResult(const QJsonObject& message, const SettingResultTexts& texts,
                             void (VornPipeClient::*signal)(QString));
    void handleSetDockLedStatus(const QJsonObject& message);
    void handleSetGraphicsRGB(const QJsonObject& message);
    void handleRequestEnterMcuUpdateMode(const QJsonObject& message);
    void handleRequestLeaveMcuUpdateMode(const QJsonObject& message);
    void handleMcuUpdateAnswer(const QJsonObject& message, const QString& logPrefix);
    void handleRequestStartEcUpdate(const QJsonObject& message);
    void handleRequestEcUpdate(const QJsonObject& message);
    void handleSetSmartChargingStatus(const QJsonObject& message);
    void handleGetVornPowerMode(const QJsonObject& message);
    void handleSetVornPowerMode(const QJsonObject& message);
    void handleGetVornZunoSnCode(const QJsonObject& message);
    void handleDisengagedGraphics(const QJsonObject& message);
    void handleNumber(const QJsonObject& message, void (VornPipeClient::*signal)(int),
                      const char* logText, int fallback);
    // Stops the reset timer when it runs, logging why.
    void stopResetTimer(const char* logText);
    void recordAccessory(const QString& typeWord, int number);

    QString m_accessoryType;
    QString m_mcuVersion;
    QString m_hardwareVersion;
    QString m_accessoryCode;
    int m_firstPowerMode = -4;
    QString m_serverPath;
    QLocalSocket* m_socket = nullptr;
    // The send queue's writes, handed to this object's thread.
    vorn::BlockingHandOff* m_socketWrites = nullptr;
    SendQueueThread* m_sendQueue = nullptr;
    QMap<QString, CommandHandler> commandHandlers;
    bool m_firstConnectionDone = false;
    // Set once the service on the other end has shown trusted credentials.
    bool m_peerTrusted = false;
    QTimer reconnectTimer;
    QTimer resetTimer;
    // Runs from the EC hand-over request until its answer.
    QTimer ecAnswerTimer;
    bool m_ecAnswerTimedOut = false;
    bool m_powerModeTypeFlag = true;
    vorn::pipe::MessageFramer receiveBuffer;
    // Cut from the stream, not yet handled.
    QList<QByteArray> m_unhandled;
    bool m_dispatchScheduled = false;
    vorn::core::PipeClientPeers m_peers;
};
