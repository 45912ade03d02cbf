#pragma once
// Stand-in for the display-adapter driver list (Driverlist): every call is
// recorded; tests emit the signals themselves. Members are added here as the
// pages come to use them.

#include "qmlbench/RecordingObject.h"

class FakeDriverList : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

public slots:
    bool checkForIntelAndBasicDisplayAdapter() { return reply<bool>(__func__, {}); }
    bool checkForMultipleBasicDisplayAdapters() { return reply<bool>(__func__, {}); }
    void getDriverVersionThread(const QString& driverNameToFind) { record(__func__, {driverNameToFind}); }
    void getVornDriverVersionThread(const QString& driverNameToFind) { record(__func__, {driverNameToFind}); }
    void checkNVIDIADriverStatusThread(const QString& deviceName) { record(__func__, {deviceName}); }

signals:
    void returnDriverVersion(const QString& driverName, const QString& driverVersion);
    void nvidiaDriverStatus(bool status);
};
