#pragma once
// The function settings of the Zuno keyboard-and-screen accessory, kept in
// the user's registry key "HKEY_CURRENT_USER\Software\VornApp\Zuno": the
// mode key and its actions, the hot keys, the Copilot key, the keyboard
// wake-up and the screen rotation. It follows whether a Zuno is attached,
// raises the low-battery notice, shows the on-screen display of the mode key,
// scans the installed programs for the picker and turns the screen with the
// orientation sensor. Everything runs on the user-interface thread.

#include "core/installedapps/InstalledAppsScan.h"
#include "core/zuno/SensorReader.h"
#include "core/zuno/ZunoHotkeyTables.h"
#include "keyboard/Keyboard.h"

#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QVariantList>

#include <memory>

class PowerManager;
class VornPipeClient;

class ZunoFunctionSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList modeListHotkey READ modeListHotkey NOTIFY modeListChanged)
    Q_PROPERTY(QString currentPowerModeText READ getCurrentPowerModeText NOTIFY currentPowerModeTextChanged)

public:
    // The one object of the program, on the program's pipe client and power manager.
    static ZunoFunctionSetting* instance();

    // An object on the given pipe client and power manager (not owned; a null
    // power manager brings no battery levels).
    ZunoFunctionSetting(VornPipeClient* pipeClient, PowerManager* powerManager, QObject* parent = nullptr);
    ~ZunoFunctionSetting() override;

    QStringList modeListHotkey() const;

    Q_INVOKABLE void refreshModeListHotkey();
    Q_INVOKABLE void setScreenRotationState(bool isOn);
    Q_INVOKABLE bool getScreenRotationState();
    Q_INVOKABLE void updateScreenRotation(bool fixStop = false);
    Q_INVOKABLE int getCopilotKeyState();
    Q_INVOKABLE void setCopilotKeyState(int state);
    Q_INVOKABLE int getModeKeyState();
    Q_INVOKABLE void setModeKeyState(int state);
    Q_INVOKABLE QString getCurrentPowerModeText();
    Q_INVOKABLE void setPowerModeChanged(QString newModeText);
    Q_INVOKABLE QString getHotkeyMenual();
    Q_INVOKABLE void setHotkeyMenualInputing(bool inputing);
    Q_INVOKABLE void setWindowsActive(bool isActive);
    Q_INVOKABLE void setWindowsPressed();
    Q_INVOKABLE int getHotkeySuggestIndex();
    Q_INVOKABLE void setHotkeySuggestIndex(int index);
    Q_INVOKABLE void setAppExePath(QString appPath);
    Q_INVOKABLE QString getAppExePath();
    Q_INVOKABLE void saveFolderToRegistry(QString folderPath);
    Q_INVOKABLE QString getFolderToRegistry();
    Q_INVOKABLE void saveFileToRegistry(QString filePath);
    Q_INVOKABLE QString getFileToRegistry();
    Q_INVOKABLE void runModeCommand();
    Q_INVOKABLE int getWakeUpStatus();
    Q_INVOKABLE void setWakeUpStatus(int index);
    Q_INVOKABLE void requestMcuUpdate();
    Q_INVOKABLE void updateWindowPopup(QString mode);
    Q_INVOKABLE void getInstalledAppsAsync();
    Q_INVOKABLE void cancelGetInstalledApps();

    // Stores a key combination typed while the hot-key field has the focus
    // in the active main window; clear stores an empty hot key.
    void setHotkeyMenualToRegistry(bool clear, const QStringList& names, const QList<quint32>& codes);
    // Presses the keys in order and releases them in reverse order; the
    // hook lets them pass.
    void sendHotkey(const QList<quint8>& keys);
    // Shows the selected display entry: by signal while the main window is
    // visible, else in the window "osdWindow".
    void checkWindowsStatusAndEmit();
    void rotateScreen(int orientation);

public slots:
    void onGsensorDataUpdated(double x, double y, double z);
    void onSensorOrientation(int orientation);
    void onModeKeyPressed(int key);
    void onChangeAccessoryType(QString newType);
    void onBatteryLevelChanged(int level);

signals:
    void modeListChanged();
    void hotkeyMenualChanged();
    void installedAppsReady(QVariantList apps);
    void ZunoCopilotKeyStateChanged();
    void modeKeyPressed(QString centext, QString path);
    void powerChangedNext();
    void powerChangedMode(QString powerMode);
    void showZunoBetteryLow();
    void mainWindowsPressed();
    void currentPowerModeTextChanged();

private:
    vorn::keyboard::HookResult keyboardHookProc(int nCode, vorn::keyboard::KeyMessage wParam, quint32 vkCode);
    // The text of a value under the key, empty when absent.
    QString text(const QString& name) const;
    // Writes a value through to the store at once, as the registry does.
    void write(const QString& name, const QVariant& value);
    // The mode key's action; "Mode" when absent. The value named by the
    // action holds the sub-mode (none for "Mode").
    QString modeKeyAction() const;
    bool isActiveMode(const QString& subMode) const;
    // Chooses the quick-start sub-mode with its target; the target while
    // that sub-mode is active, else empty.
    void setQuickStartTarget(const QString& subMode, const QString& target);
    QString quickStartTarget(const QString& subMode) const;
    // Applies the change of orientation when it differs from the one applied last.
    void applyOrientation(int displayOrientation);

    QString currentPowerModeText;
    bool _isHotkeyMenualInputing = false;
    bool _isWindowActive = false;
    bool _screenRotationState = false;
    bool _isCurrentZuno = false;
    bool _lowBatteryArmed = true;
    int _currentOrientation = 0;
    int _popupKey = 0;
    QList<vorn::core::HotkeySuggestion> _hotkeySuggestions;
    QMap<int, vorn::core::PopupEntry> _popupTable;
    VornPipeClient* _pipeClient = nullptr;
    std::unique_ptr<QSettings> _settings;
    QString _primaryDisplayName;
    int _copilotKeyState = 0;
    int _wakeUpStatus = 0;
    SensorReader* _sensorReader = nullptr;
    InstalledAppsScan _appsScan;
    // The installed keyboard hook (0: none), and whether sendHotkey is injecting.
    int keyboardHookHandle = 0;
    bool sendingHotkey = false;
};
