/*
 * Stands in for a settings object that QML uses in two ways: through method calls, which are
 * recorded or answered from the table, and through two bound properties, which are backed by
 * members of this class. The two ways do not meet: a property read or write leaves no record, and
 * a method call changes no property. Signals other than the two property notifications come from
 * the test alone.
 */
#pragma once
// Stand-in for the Zuno function settings (zunoFunctionSetting): every call is
// recorded and answered from the bench's table; tests emit the signals
// themselves.

#include "qmlbench/RecordingObject.h"

class FakeZunoFunctionSetting : public vorn::qmlbench::RecordingObject {
    Q_OBJECT
    Q_PROPERTY(QStringList modeListHotkey MEMBER m_modeListHotkey NOTIFY modeListChanged)
    Q_PROPERTY(QString currentPowerModeText MEMBER m_currentPowerModeText NOTIFY currentPowerModeTextChanged)

public:
    using RecordingObject::RecordingObject;

    // Records the request but leaves modeListHotkey as it is; the test supplies a new list by
    // writing the property.
    Q_INVOKABLE void refreshModeListHotkey() { record(__func__, {}); }
    Q_INVOKABLE void setScreenRotationState(bool isOn) { record(__func__, {isOn}); }
    Q_INVOKABLE bool getScreenRotationState() { return reply<bool>(__func__, {}); }
    // The default argument lets QML call this with or without a value; a call without one is
    // recorded with false, just like an explicit false.
    Q_INVOKABLE void updateScreenRotation(bool fixStop = false) { record(__func__, {fixStop}); }
    Q_INVOKABLE int getCopilotKeyState() { return reply<int>(__func__, {}); }
    Q_INVOKABLE void setCopilotKeyState(int state) { record(__func__, {state}); }
    Q_INVOKABLE int getModeKeyState() { return reply<int>(__func__, {}); }
    Q_INVOKABLE void setModeKeyState(int state) { record(__func__, {state}); }
    // Asks the table, not m_currentPowerModeText. A test for a page that uses both the method and
    // the property has to set both.
    Q_INVOKABLE QString getCurrentPowerModeText() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE void setPowerModeChanged(const QString& newModeText) { record(__func__, {newModeText}); }
    Q_INVOKABLE QString getHotkeyMenual() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE void setHotkeyMenualInputing(bool inputing) { record(__func__, {inputing}); }
    Q_INVOKABLE void setWindowsActive(bool isActive) { record(__func__, {isActive}); }
    Q_INVOKABLE void setWindowsPressed() { record(__func__, {}); }
    Q_INVOKABLE int getHotkeySuggestIndex() { return reply<int>(__func__, {}); }
    Q_INVOKABLE void setHotkeySuggestIndex(int index) { record(__func__, {index}); }
    Q_INVOKABLE void setAppExePath(const QString& appPath) { record(__func__, {appPath}); }
    Q_INVOKABLE QString getAppExePath() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE void saveFolderToRegistry(const QString& folderPath) { record(__func__, {folderPath}); }
    Q_INVOKABLE QString getFolderToRegistry() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE void saveFileToRegistry(const QString& filePath) { record(__func__, {filePath}); }
    Q_INVOKABLE QString getFileToRegistry() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE void runModeCommand() { record(__func__, {}); }
    Q_INVOKABLE int getWakeUpStatus() { return reply<int>(__func__, {}); }
    Q_INVOKABLE void setWakeUpStatus(int index) { record(__func__, {index}); }
    Q_INVOKABLE void requestMcuUpdate() { record(__func__, {}); }
    Q_INVOKABLE void updateWindowPopup(const QString& mode) { record(__func__, {mode}); }
    Q_INVOKABLE void getInstalledAppsAsync() { record(__func__, {}); }
    // Does not hold back installedAppsReady, so a test can emit it after the cancel to see how the
    // page takes a late list.
    Q_INVOKABLE void cancelGetInstalledApps() { record(__func__, {}); }

signals:
    void modeListChanged();
    void hotkeyMenualChanged();
    void installedAppsReady(const QVariantList& apps);
    void ZunoCopilotKeyStateChanged();
    void modeKeyPressed(const QString& centext, const QString& path);
    void powerChangedNext();
    void powerChangedMode(const QString& powerMode);
    void showZunoBetteryLow();
    void mainWindowsPressed();
    void currentPowerModeTextChanged();

private:
    // MEMBER without WRITE makes the property writable through setProperty() or from QML. The code
    // moc generates emits modeListChanged if the new list differs from the old one, so writing an
    // equal list updates no binding.
    QStringList m_modeListHotkey;
    // Empty until written through the property. Emitting currentPowerModeTextChanged by hand only
    // makes bindings read this same value again.
    QString m_currentPowerModeText;
};
