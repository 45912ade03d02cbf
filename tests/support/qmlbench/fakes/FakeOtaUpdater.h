/*
 * Journals the update commands and reports nothing back by itself: progress, results and failures
 * reach the pages only when a test emits the matching signal. Beside the commands sit two
 * properties, a fixed bound and a flag, and reading or writing them is not journalled.
 */
#pragma once
// Stand-in for the updater (otaUpdater): every call is recorded; tests emit
// the signals themselves. Members are added here as the pages come to use
// them.

#include "qmlbench/RecordingObject.h"

class FakeOtaUpdater : public vorn::qmlbench::RecordingObject {
    Q_OBJECT
    Q_PROPERTY(int graphicsMcuUpdatePopupBoundMs READ graphicsMcuUpdatePopupBoundMs CONSTANT)
    // Set by the tests.
    Q_PROPERTY(bool biosFlashLeftRunning MEMBER m_biosFlashLeftRunning NOTIFY biosFlashLeftRunningChanged)

public:
    using RecordingObject::RecordingObject;

    // 2100000 ms is 35 minutes. The property is CONSTANT, so bindings do not expect it to change.
    int graphicsMcuUpdatePopupBoundMs() const { return 2100000; }

public slots:
    void appUpdateThread() { record(__func__, {}); }
    void requestMcuUpdate() { record(__func__, {}); }
    void requestGraphicsMcuUpdate() { record(__func__, {}); }
    void openWindowsUpdater() { record(__func__, {}); }
    void requestEcUpdate() { record(__func__, {}); }
    void biosUpdate() { record(__func__, {}); }
    void driverUpdateThread(int driverType) { record(__func__, {driverType}); }
    void driverPatchUpdateThread(int driverType) { record(__func__, {driverType}); }
    void restartWindows() { record(__func__, {}); }
    void checkFlagForGraphicsMcuUpdateBegin() { record(__func__, {}); }
    void checkFlagForGraphicsMcuUpdate() { record(__func__, {}); }

signals:
    void appUpdatingBegin();
    void appUpdateFailed();
    void biosUpdateResultNotify(int result);
    void mcuUpdateResultNotify(int result);
    void stopProgressBar();
    void driverUpdateComplete(int driverType, int exitCode);
    void driverPatchUpdateComplete();
    void showGraphicsMcuUpdatePopupBegin();
    void checkAppUpdateBegin();
    void biosFlashLeftRunningChanged();

private:
    // Writing the property emits biosFlashLeftRunningChanged only when the value differs; setting
    // false at the start emits nothing.
    bool m_biosFlashLeftRunning = false;
};
