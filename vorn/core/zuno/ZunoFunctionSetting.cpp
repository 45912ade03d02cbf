/*
 * Stores the accessory's settings and reacts to the signals of the pipe client, the power manager
 * and the orientation sensor. The mode key is stored as a chain: its value names an action, the
 * value of that name holds the active sub-mode, and the value named by the sub-mode holds the
 * target. Getters follow this chain and setters rewrite it, clearing the branch that is no longer
 * chosen. Whether a Zuno is attached is kept in one flag, which the accessory signal sets and
 * which the battery notice and the keyboard hook depend on.
 */
#include "core/zuno/ZunoFunctionSetting.h"

#include "core/zuno/DownloadedMcuFile.h"
#include "core/zuno/McuFirmwarePath.h"
#include "core/deviceinfo/PowerManager.h"
#include "core/zuno/ScreenRotation.h"
#include "core/pipeclient/VornPipeClient.h"
#include "core/zuno/ZunoSettingNames.h"
#include "registry/Registry.h"
#include "singleton/SingletonAccessor.h"

#include <QCoreApplication>
#include <QDebug>


namespace {

const QString zunoKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\VornApp\\Zuno");

namespace zuno = vorn::core::zuno;

// The notice comes when the level falls below this.
constexpr int lowBatteryPercent = 20;

QDebug log()
{
    return qDebug().noquote().nospace();
}

} // namespace

ZunoFunctionSetting* ZunoFunctionSetting::instance()
{
    return vorn::createdOnce<ZunoFunctionSetting>(
        [] { return new ZunoFunctionSetting(VornPipeClient::instance(), PowerManager::instance()); });
}

ZunoFunctionSetting::ZunoFunctionSetting(VornPipeClient* pipeClient, PowerManager* powerManager, QObject* parent)
    : QObject(parent)
    , _settings(vorn::registry::openKey(zunoKey))
{
    _sensorReader = new SensorReader(this);
    connect(_sensorReader, &SensorReader::dataReadOrientation, this, &ZunoFunctionSetting::onSensorOrientation);
    // The keyboard hook tests this cached copy for each key, so the setter must keep it equal to
    // the stored value.
    _copilotKeyState = _settings->value(zuno::copilotKeyState, 0).toInt();
    _hotkeySuggestions = vorn::core::buildHotkeySuggestions();
    _popupTable = vorn::core::buildPopupTable();

    _pipeClient = pipeClient;
    connect(_pipeClient, &VornPipeClient::zunoModeKeyPrassedSignal, this, &ZunoFunctionSetting::onModeKeyPressed);
    connect(_pipeClient, &VornPipeClient::changeAccessoryType, this, &ZunoFunctionSetting::onChangeAccessoryType);
    if (powerManager)
        connect(powerManager, &PowerManager::batteryLevelChanged, this, &ZunoFunctionSetting::onBatteryLevelChanged);

    _primaryDisplayName = vorn::core::findPrimaryDisplayName();
    // Only the stored choice is loaded here; onChangeAccessoryType and setScreenRotationState call
    // updateScreenRotation when something changes.
    _screenRotationState = _settings->value(zuno::screenRotation, false).toBool();
    connect(&_appsScan, &InstalledAppsScan::ready, this, &ZunoFunctionSetting::installedAppsReady);
    log() << "ZunoFunctionSetting: version: " << "6.5.2";
}

ZunoFunctionSetting::~ZunoFunctionSetting()
{
    // The hook's callback holds a pointer to this object, so it must be removed before the object
    // is gone.
    if (keyboardHookHandle)
        vorn::keyboard::keyboard().removeHook(keyboardHookHandle);
}

QString ZunoFunctionSetting::text(const QString& name) const
{
    return _settings->value(name).toString();
}

void ZunoFunctionSetting::write(const QString& name, const QVariant& value)
{
    _settings->setValue(name, value);
    _settings->sync();
}

QString ZunoFunctionSetting::modeKeyAction() const
{
    return _settings->value(zuno::modeKey, zuno::mode).toString();
}

// Follows two links of the chain: when the mode key holds hotkey and the hotkey value holds
// menual, only menual is active. A target left over from another sub-mode is thus never taken for
// the current one.
bool ZunoFunctionSetting::isActiveMode(const QString& subMode) const
{
    const QString action = modeKeyAction();
    const QString active = text(action);
    log() << "ZunoFunctionSetting isActiveMode: Mode:" << action << ", SubMode:" << active;
    return active == subMode;
}

QStringList ZunoFunctionSetting::modeListHotkey() const
{
    QStringList labels;
    for (const auto& suggestion : _hotkeySuggestions)
        labels.append(suggestion.label);
    return labels;
}

void ZunoFunctionSetting::refreshModeListHotkey()
{
    emit modeListChanged();
}

void ZunoFunctionSetting::setScreenRotationState(bool isOn)
{
    // The store and the cached flag both hold the new choice before the rotation is updated.
    write(zuno::screenRotation, isOn);
    _screenRotationState = isOn;
    updateScreenRotation(false);
}

bool ZunoFunctionSetting::getScreenRotationState()
{
    return _screenRotationState;
}

int ZunoFunctionSetting::getCopilotKeyState()
{
    return _copilotKeyState;
}

void ZunoFunctionSetting::setCopilotKeyState(int state)
{
    // An equal state writes nothing and raises no signal, so a handler that sets the same value
    // again cannot start a loop.
    if (state == _copilotKeyState)
        return;
    _copilotKeyState = state;
    write(zuno::copilotKeyState, state);
    emit ZunoCopilotKeyStateChanged();
}

int ZunoFunctionSetting::getModeKeyState()
{
    // Read without a default: an absent or unknown action falls through to 0, the same result as
    // for mode.
    const QString action = text(zuno::modeKey);
    if (action == zuno::hotkey)
        return 1;
    if (action == zuno::quickStart)
        return 2;
    return 0;
}

// The reverse of getModeKeyState: 1 is hotkey, 2 is quickStart and any other number is mode. Both
// sub-modes are emptied, so a newly chosen action starts without one. The targets stay in their
// own values but are not returned until their sub-mode is active again.
void ZunoFunctionSetting::setModeKeyState(int state)
{
    write(zuno::modeKey, state == 1 ? zuno::hotkey : state == 2 ? zuno::quickStart : zuno::mode);
    write(zuno::hotkey, QString());
    write(zuno::quickStart, QString());
}

QString ZunoFunctionSetting::getCurrentPowerModeText()
{
    return currentPowerModeText;
}

void ZunoFunctionSetting::setPowerModeChanged(QString newModeText)
{
    if (newModeText == currentPowerModeText)
        return;
    currentPowerModeText = newModeText;
    emit currentPowerModeTextChanged();
}

QString ZunoFunctionSetting::getHotkeyMenual()
{
    // The text stays stored while another sub-mode is active; the check hides it then.
    return isActiveMode(zuno::menual) ? text(zuno::menualText) : QString();
}

void ZunoFunctionSetting::setWindowsPressed()
{
    emit mainWindowsPressed();
}

int ZunoFunctionSetting::getHotkeySuggestIndex()
{
    if (!isActiveMode(zuno::suggest))
        return 0;
    const int index = _settings->value(zuno::suggest).toInt();
    // The stored number may not fit the list. With its 12 entries, 11 is the last valid index,
    // while 12 or -1 gives 0, the entry without keys.
    return index >= 0 && index < _hotkeySuggestions.size() ? index : 0;
}

void ZunoFunctionSetting::setHotkeySuggestIndex(int index)
{
    // Index 0 leaves the hot-key sub-mode as it was. The mode key's action is not written here, so
    // getHotkeySuggestIndex returns the new index only while that action is hotkey.
    if (index > 0)
        write(zuno::hotkey, zuno::suggest);
    write(zuno::suggest, index);
    write(zuno::quickStart, QString());
}

// Writes the whole chain for one target. For an app, the mode key gets quickStart, quickStart gets
// app, and app gets the path; quickStartTarget reads it back in the same order. The hot key's
// sub-mode is emptied because only one branch may be chosen.
void ZunoFunctionSetting::setQuickStartTarget(const QString& subMode, const QString& target)
{
    write(zuno::modeKey, zuno::quickStart);
    write(zuno::quickStart, subMode);
    write(subMode, target);
    write(zuno::hotkey, QString());
}

QString ZunoFunctionSetting::quickStartTarget(const QString& subMode) const
{
    return isActiveMode(subMode) ? text(subMode) : QString();
}

void ZunoFunctionSetting::setAppExePath(QString appPath)
{
    setQuickStartTarget(zuno::app, appPath);
    log() << "ZunoFunctionSetting::setAppExePath: App: " << appPath;
}

QString ZunoFunctionSetting::getAppExePath()
{
    return quickStartTarget(zuno::app);
}

void ZunoFunctionSetting::saveFolderToRegistry(QString folderPath)
{
    setQuickStartTarget(zuno::folder, folderPath);
    log() << "ZunoFunctionSetting saveFolderToRegistry: Folder: " << folderPath;
}

QString ZunoFunctionSetting::getFolderToRegistry()
{
    return quickStartTarget(zuno::folder);
}

void ZunoFunctionSetting::saveFileToRegistry(QString filePath)
{
    setQuickStartTarget(zuno::file, filePath);
    log() << "ZunoFunctionSetting saveFileToRegistry: File: " << filePath;
}

QString ZunoFunctionSetting::getFileToRegistry()
{
    return quickStartTarget(zuno::file);
}

int ZunoFunctionSetting::getWakeUpStatus()
{
    return _wakeUpStatus;
}

void ZunoFunctionSetting::setWakeUpStatus(int index)
{
    // An index equal to the current one is neither stored nor sent to the pipe client.
    if (index == _wakeUpStatus)
        return;
    write(zuno::wakeupKeyValue, index);
    _wakeUpStatus = index;
    // Minutes the Zuno's keys may wake the PC after it went to sleep: 0 always, 255 off.
    static const QStringList minutes{QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("30"),
                                     QStringLiteral("0")};
    // Index 0 sends "5", index 3 sends "0" and a negative index sends "255". An index of 4 or more
    // is stored, but nothing is sent.
    if (index < 0)
        _pipeClient->setZunoWakeUpValue(QStringLiteral("255"));
    else if (index < minutes.size())
        _pipeClient->setZunoWakeUpValue(minutes.at(index));
}

void ZunoFunctionSetting::requestMcuUpdate()
{
    const QString name = vorn::core::downloadedMcuFileName();
    // The path is built at the time of the request, so it follows the latest download.
    const QString path = vorn::core::mcuFirmwarePath(QCoreApplication::applicationDirPath(), name);
    // An empty path means that the name was refused; the request ends before the pipe client is
    // asked, and the name is logged as received.
    if (path.isEmpty()) {
        qWarning().noquote() << "ZunoFunctionSetting::requestMcuUpdate: no firmware file in the download name:"
                             << name;
        return;
    }
    _pipeClient->requestZunoMcuUpdate(path);
}

void ZunoFunctionSetting::onChangeAccessoryType(QString newType)
{
    log() << "ZunoFunctionSetting::onChangeAccessoryType. Type:" << newType;
    // Every known word but "zuno" means the Zuno is gone; unknown words say nothing.
    static const QStringList otherTypes{QStringLiteral("dock"), QStringLiteral("graphics"),
                                        QStringLiteral("graphicscirra"), QStringLiteral("disconnected")};
    // An unknown word keeps the flag, but the three steps below still run.
    if (newType == QLatin1String("zuno"))
        _isCurrentZuno = true;
    else if (otherTypes.contains(newType))
        _isCurrentZuno = false;
    // Ends a running capture and decides anew whether the hook is needed, so it must follow the
    // change of the flag. With a Zuno attached and Copilot state 0 the hook is installed or kept;
    // otherwise it is removed.
    setHotkeyMenualInputing(false);
    // Armed again so that a Zuno attached with a low battery raises its own notice.
    _lowBatteryArmed = true;
    updateScreenRotation(false);
}

void ZunoFunctionSetting::onBatteryLevelChanged(int level)
{
    log() << "ZunoFunctionSetting::onBatteryLevelChanged. Level:" << level << "%";
    // Levels that arrive without a Zuno are ignored and do not touch the armed flag.
    if (!_isCurrentZuno)
        return;
    // One notice for each fall below the limit: the levels 25, 19, 18, 20, 19 raise it at both
    // 19s, but not at 18, because only a level of at least 20 arms it again.
    if (level >= lowBatteryPercent) {
        _lowBatteryArmed = true;
    } else if (_lowBatteryArmed) {
        log() << "ZunoFunctionSetting::onBatteryLevelChanged. Show!";
        _lowBatteryArmed = false;
        emit showZunoBetteryLow();
    }
}

void ZunoFunctionSetting::getInstalledAppsAsync()
{
    // The list comes back through the installedAppsReady signal, which the constructor connects to
    // the scan.
    _appsScan.start();
}

void ZunoFunctionSetting::cancelGetInstalledApps()
{
    _appsScan.cancel();
}
