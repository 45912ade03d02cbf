/*
 * Offers device queries and commands as slots that QML can call by name. Queries go through
 * reply(), which journals the call and returns the scripted value; commands go through record()
 * and return nothing. No state is kept, so a setter does not change what a later getter returns.
 * The call name comes from __func__, so renaming a slot also renames its journal entry.
 */
#pragma once
// Stand-in for the device information (deviceInfos): every call is recorded
// and answered from the bench's table; tests emit the signals themselves.

#include "qmlbench/RecordingObject.h"

class FakeDeviceInfos : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

public slots:
    QString getProductModel() { return reply<QString>(__func__, {}); }
    QString getProductName() { return reply<QString>(__func__, {}); }
    QString getCountry() { return reply<QString>(__func__, {}); }
    QString getDeviceName() { return reply<QString>(__func__, {}); }
    // Returns nothing despite its name, so an answer scripted for it would not reach the caller.
    void getProductType() { record(__func__, {}); }
    QString getSerialNumber() { return reply<QString>(__func__, {}); }
    QString getProcessor() { return reply<QString>(__func__, {}); }
    QString getGpuType() { return reply<QString>(__func__, {}); }
    QString getGraphicsType() { return reply<QString>(__func__, {}); }
    QString getGraphicsMemorySize() { return reply<QString>(__func__, {}); }
    QString getMemorySize() { return reply<QString>(__func__, {}); }
    QString getStorageSize() { return reply<QString>(__func__, {}); }
    QString getPhysicalDrivesSize() { return reply<QString>(__func__, {}); }
    QString getBiosVersion() { return reply<QString>(__func__, {}); }
    QString getECVersion() { return reply<QString>(__func__, {}); }
    QString getOperatingSystemType() { return reply<QString>(__func__, {}); }
    QString getAccessoryCodeForQml() { return reply<QString>(__func__, {}); }
    void setWallpaper(int model, const QString& imagePath) { record(__func__, {model, imagePath}); }
    // 0 unless a test scripts another value.
    int getEcPowerModeFromConfig() { return reply<int>(__func__, {}); }
    void openCameraPrivacySettings() { record(__func__, {}); }
    void openMicrophonePrivacySettings() { record(__func__, {}); }
    void openRotationLockSettings() { record(__func__, {}); }
    int isDeviceVornBrio() { return reply<int>(__func__, {}); }
    // Only journals the request: ledControlCompleted does not follow until a test emits it.
    void requestLedControl(int index) { record(__func__, {index}); }

signals:
    void windowsShow(int baseStatus);
    void gpuConnect();
    void ledControlCompleted(int index);
};
