/*
 * Gives QML pages an object with the calls and signals of a pipe client without opening a pipe.
 * Each method hands its own name, through __func__, and its arguments to the base class: record()
 * where there is no result, reply<T>() where a value is returned. No method emits a signal, so a
 * page that waits for a result keeps waiting until the test emits it.
 */
#pragma once
// Stand-in for the pipe client (pipeClient): every call is recorded and
// answered from the bench's table; tests emit the signals themselves.

#include "qmlbench/RecordingObject.h"

class FakeVornPipeClient : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

    Q_INVOKABLE void getAccessoryTypeShow() { record(__func__, {}); }

public slots:
    void getInitInfosSecond() { record(__func__, {}); }
    // Recording the call does not emit settingFlagResetSignal; a test that wants the page to react
    // emits it afterwards.
    void settingFlagReset() { record(__func__, {}); }
    // __func__ has to stand in the body of the method itself: moved into a shared helper it would
    // give the helper's name, and the calls could no longer be told apart.
    QString getConnectModelLink() { return reply<QString>(__func__, {}); }
    QString getMcuVer() { return reply<QString>(__func__, {}); }
    QString getHardwareVer() { return reply<QString>(__func__, {}); }
    QString getAccessory() { return reply<QString>(__func__, {}); }
    int getFirstPowerMode() { return reply<int>(__func__, {}); }
    // The flag is recorded but not kept in this class. getPowerModeTypeFlag asks the table, so
    // passing true here does not by itself make it return true.
    void setPowerModeTypeFlag(bool flag) { record(__func__, {flag}); }
    bool getPowerModeTypeFlag() { return reply<bool>(__func__, {}); }
    void getMcuVersion() { record(__func__, {}); }
    // Returns void despite the get in its name: a page can receive a status only through a signal
    // such as dockLedStatusSignal, which the test emits.
    void getDockLedStatus() { record(__func__, {}); }
    void setDockLedStatus(const QString& statusCmd) { record(__func__, {statusCmd}); }
    void getGraphicsRGB() { record(__func__, {}); }
    void setGraphicsRGB(const QString& statusCmd) { record(__func__, {statusCmd}); }
    void setEcPowerMode(const QString& modeCmd) { record(__func__, {modeCmd}); }
    void getVornPowerMode() { record(__func__, {}); }
    void setVornPowerMode(const QString& cmd) { record(__func__, {cmd}); }
    void setSmartChargingStatus(const QString& status) { record(__func__, {status}); }
    void getSmartChargingStatus() { record(__func__, {}); }
    void getVornBatteryNum() { record(__func__, {}); }
    void getVornChargingStatus() { record(__func__, {}); }
    void getVornZunoSnCode() { record(__func__, {}); }
    void getZunoLedLight() { record(__func__, {}); }
    void setZunoLedLight(const QString& light) { record(__func__, {light}); }
    void getZunoBatteryNum() { record(__func__, {}); }
    void getZunoChargingStatus() { record(__func__, {}); }
    void setZunoWakeUpValue(const QString& value) { record(__func__, {value}); }
    void testZunoledLight() { record(__func__, {}); }

signals:
    void settingFlagResetSignal();
    void getEcPowerModeFirstResultSignal(int ecPowerModeFirst);
    void setEcPowerModeFirstSuccessedSignal();
    void popUpShow(int popUpId);
    void changeAccessoryType(const QString& changeType);
    void mcuUpdateRequestResult();
    void mcuUpdateResultNotify(const QString& result);
    void changeMcuVerText(const QString& result);
    void ecWriteIniFailed();
    void ecUpdateRefused();
    void beginGraphicsMcuUpdating();
    void dockLedStatusSignal(const QString& dockLedStatus);
    void setDockLedResultSignal(const QString& setDockLedResult);
    void graphicsRGBStatusSignal(const QString& graphicsRGBStatus);
    void setGraphicsRGBResultSignal(const QString& setGraphicsRGBResult);
    // Both arguments are strings, so swapping them still compiles: the result comes first, the
    // power mode second.
    void setEcPowerModeResultSignal(const QString& setEcPowerModeResult, const QString& powerMode);
    void setSmartChargingResultSignal(const QString& setSmartChargingResult);
    void quitAppBeforeRestart();
    void getVornPowerModeResultSignal(const QString& vornPowerMode);
    void setVornPowerModeResultSignal(const QString& vornPowerMode, const QString& powerMode);
    void getVornZunoSnCodeResultSignal(const QString& zunoSNCode);
    void zunoLedLightSignal(int lightNum);
    void zunoLedLightTestSignal();
    void zunoChargingStatusSignal(int status);
    void zunoModeKeyPrassedSignal(int key);
    void zunoBatteryNumSignal(int num);
    void vornChargingStatusSignal(int status);
    void vornBatteryNumSignal(int num);
};
