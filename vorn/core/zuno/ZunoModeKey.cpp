// The Zuno's mode key and its on-screen display: switching the power mode,
// sending a suggested or captured hot key, opening a folder or file with the
// desktop's program for it, or starting a program (never through a shell).

#include "core/zuno/ZunoFunctionSetting.h"

#include "core/zuno/ZunoSettingNames.h"
#include "programs/ProcessLauncher.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QUrl>

namespace {

namespace zuno = vorn::core::zuno;

// The key number the service reports for the mode key itself.
constexpr int modeKeyNumber = 21;
// A key's display entry is its number times this.
constexpr int popupKeyFactor = 100;

// Each call returns a fresh QDebug by value, which writes its line when it is destroyed at the end
// of the caller's statement. The two options stop it from quoting strings and adding blanks, so
// callers put their own blanks into the text.
QDebug log()
{
    return qDebug().noquote().nospace();
}

QDebug warning()
{
    return qWarning().noquote().nospace();
}

void openWithDesktop(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// The quick-start panel stores its folder and file targets as the dialog's
// URL text; older values are plain paths.
QString localTarget(const QString& target)
{
    return target.startsWith(QLatin1String("file:")) ? QUrl(target).toLocalFile() : target;
}

} // namespace

void ZunoFunctionSetting::onModeKeyPressed(int key)
{
    log() << "ZunoFunctionSetting::onModeKeyPressed key:" << key;
    // Key 21 returns before the display lookup, so the mode key shows nothing from here. Any
    // stored action other than "Hotkey" or "QuickStart" asks for the next power mode.
    if (key == modeKeyNumber) {
        const QString action = text(zuno::modeKey);
        if (action == zuno::hotkey || action == zuno::quickStart)
            runModeCommand();
        else
            emit powerChangedNext();
        return;
    }
    // Key 22 gives 2200 and key 23 gives 2300, the two touchpad entries. A key whose product is
    // not in the table, such as 24 with 2400, is ignored.
    const int popupKey = key * popupKeyFactor;
    log() << "ZunoFunctionSetting::onModeKeyPressed popup key:" << popupKey;
    if (_popupTable.contains(popupKey)) {
        _popupKey = popupKey;
        checkWindowsStatusAndEmit();
    }
}

// Follows a chain of settings, where each value is the name of the next one: if the action is
// "QuickStart" and that holds "Folder", the target is the text stored under "Folder".
void ZunoFunctionSetting::runModeCommand()
{
    const QString action = modeKeyAction();
    const QString subMode = text(action);
    const QString target = text(subMode);
    log() << "runModeCommand: Mode:" << action << ", SubMode:" << subMode << ", Target:" << target;

    if (target.isEmpty()) {
        warning() << "runModeCommand: 未配置有效的模式或路径";
    } else if ((subMode == zuno::folder || subMode == zuno::file) && !localTarget(target).isEmpty()) {
        openWithDesktop(localTarget(target));
    } else if (subMode == zuno::app) {
        // isFile() keeps out directories, and a missing path fails it as well. The program is
        // started with the path alone, without arguments.
        const QFileInfo program(target);
        if (program.isFile() && program.isExecutable())
            vorn::programs::launcher().startDetached({target, {}, {}, {}});
        else
            warning() << "runModeCommand: 应用程序不存在或不可执行:" << target;
    } else if (subMode == zuno::suggest) {
        bool ok = false;
        // The ok flag is needed because a failed conversion also returns 0, which is a valid
        // index. With twelve suggestions the range is 0 to 11.
        const int index = target.toInt(&ok, 10);
        if (ok && index >= 0 && index < _hotkeySuggestions.size())
            sendHotkey(_hotkeySuggestions.at(index).keys);
        else
            warning() << "runModeCommand: Suggest 索引无效:" << target;
    } else if (subMode == zuno::menual) {
        // "0xA2+0x41" gives the two keys 0xA2 and 0x41; an empty list means that no part could be
        // used.
        const QList<quint8> keys = vorn::core::parseHotkeyCodes(target);
        if (!keys.isEmpty())
            sendHotkey(keys);
        else
            warning() << "runModeCommand: Menual 快捷键码无效:" << target;
    } else {
        // Also reached by a folder or file target whose URL yields no local path.
        warning() << "runModeCommand: 未配置有效的模式或路径";
    }
}

// A mode word other than these three leaves _popupKey alone, so the entry shown last is shown
// again.
void ZunoFunctionSetting::updateWindowPopup(QString mode)
{
    if (mode == QLatin1String("high"))
        _popupKey = 2103;
    else if (mode == QLatin1String("balance"))
        _popupKey = 2102;
    else if (mode == QLatin1String("low"))
        _popupKey = 2101;
    checkWindowsStatusAndEmit();
}

// A visible main window gets the entry as a signal; otherwise the display window shows it. With
// neither window, nothing happens.
void ZunoFunctionSetting::checkWindowsStatusAndEmit()
{
    QWindow* mainWindow = nullptr;
    QQuickWindow* osdWindow = nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!mainWindow && window->objectName() == QLatin1String("mainWindow"))
            mainWindow = window;
        // The cast gives null for a window of this name that is not a QQuickWindow, and the search
        // then goes on.
        if (!osdWindow && window->objectName() == QLatin1String("osdWindow"))
            osdWindow = qobject_cast<QQuickWindow*>(window);
        if (mainWindow && osdWindow)
            break;
    }

    // value() returns an entry with empty strings for a key that is not in the table.
    const vorn::core::PopupEntry entry = _popupTable.value(_popupKey);
    if (mainWindow && mainWindow->isVisible()) {
        log() << "checkWindowsStatusAndEmit: mainWindow is visible";
        emit modeKeyPressed(entry.text, entry.svgPath);
    } else if (osdWindow) {
        log() << "checkWindowsStatusAndEmit: show osdWindow";
        osdWindow->raise();
        osdWindow->requestActivate();
        if (!osdWindow->isVisible())
            osdWindow->show();
        if (!osdWindow->flags().testFlag(Qt::WindowStaysOnTopHint))
            osdWindow->setFlag(Qt::WindowStaysOnTopHint, true);
        // Raised a second time because showing the window and changing its flags come after the
        // first raise.
        osdWindow->raise();
        // Called by name with QVariant arguments, the form in which a QML function with untyped
        // parameters is exposed.
        QMetaObject::invokeMethod(osdWindow, "showMessage", Q_ARG(QVariant, entry.text),
                                  Q_ARG(QVariant, entry.svgPath));
    }
}
