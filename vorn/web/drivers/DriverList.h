#pragma once
// What the driver screen asks about the installed drivers: whether the
// graphics dock's card runs without a driver (a basic display adapter beside
// the Intel one, or two of them), the installed version of a driver by its
// device's description, and whether the NVIDIA card's driver works. The
// answers come from the device-setup layer; the thread variants run on the
// global thread pool and answer by signal.

#include <QObject>
#include <QString>

class DriverList : public QObject {
    Q_OBJECT

public:
    // The one object of the program, created on first use (published as "Driverlist").
    static DriverList* instance();

public slots:
    bool checkForIntelAndBasicDisplayAdapter();
    bool checkForMultipleBasicDisplayAdapters();
    // The driver version of the first device described exactly so (any
    // letter case): "Not found" without such a device, empty without a version.
    QString getDriverVersion(QString driverNameToFind);
    // The same for the first device whose description contains the text;
    // "Not found" in every failure.
    QString getVornDriverVersion(QString driverNameToFind);
    void getDriverVersionThread(QString driverNameToFind);
    void getVornDriverVersionThread(QString driverNameToFind);
    // The device name is passed on by the screen; the check looks at the first NVIDIA adapter.
    void checkNVIDIADriverStatusThread(QString deviceName);

signals:
    void returnDriverVersion(QString driverName, QString driverVersion);
    void nvidiaDriverStatus(bool status);

private:
    DriverList();
};
