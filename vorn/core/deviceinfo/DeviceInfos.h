#pragma once
// The control centre's facts about the PC it runs on: model and type,
// serial number, processor, graphics adapters and their memory, memory,
// disks, BIOS and EC versions, operating system, country and host name; the
// code of the attached accessory for the pages; the stored EC power mode;
// the desktop wallpaper and three settings pages.
// Every getter answers on the calling thread and asks the system afresh;
// the web client calls them from pool threads.

#include "core/pipeclient/PipeClientPeers.h"

#include <QObject>
#include <QString>

#include <atomic>

class DeviceInfos : public QObject, public vorn::core::AccessoryCodeStore {
    Q_OBJECT

public:
    // The one object of the program, created on first use.
    static DeviceInfos* instance();

    // Reads the product type at once. Tests create their own over the
    // sources they install (vorn::sysinfo, vorn::display).
    DeviceInfos();
    ~DeviceInfos() override;

    // The Windows version as the web service expects it ("Windows 11-64").
    QString getWindowsVersion();

signals:
    void windowsShow(int baseStatus);
    void gpuConnect();
    void ledControlCompleted(int index);

public slots:
    QString getProductModel();
    QString getProductName();
    QString getCountry();
    QString getDeviceName();
    void getProductType();
    QString getSerialNumber();
    QString getProcessor();
    QString getGpuType();
    QString getGraphicsType();
    QString getGraphicsMemorySize();
    QString getMemorySize();
    QString getStorageSize();
    QString getPhysicalDrivesSize();
    QString getBiosVersion();
    QString getECVersion();
    QString getOperatingSystemType();
    void setAccessoryCodeForQml(quint8 data) override;
    QString getAccessoryCodeForQml() const override;
    void setWallpaper(int model, QString imagePath);
    int getEcPowerModeFromConfig();
    void openCameraPrivacySettings();
    void openMicrophonePrivacySettings();
    void openRotationLockSettings();
    int isDeviceVornBrio();
    // The indicator light's function (0 power, 1 disk activity, 2 accessory
    // attached): this PC offers no way to switch it, so the request is only
    // logged and no ledControlCompleted follows.
    void requestLedControl(int index);

private:
    // The query's output as text, logged raw.
    QString runQuery(const char* queryText, const char* caller);
    // The query's first value, whitespace simplified; empty with a warning.
    QString productText(const char* queryText);

    // Written by getProductType; the pool threads only read them after
    // construction.
    QString productModel;
    QString productName;
    bool isVornBrio = false;
    QString appVersion;
    std::atomic<quint8> accessoryCode{255};
};
