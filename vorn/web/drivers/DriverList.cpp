/*
 * Thin slots over the driver lookups: a plain slot keeps its caller waiting while the device lists
 * are read, and its thread variant runs the same function on the pool. The object keeps no state
 * between calls, so they need no order. Answers may overlap, which is why a version is sent back
 * together with the name asked for.
 */
#include "web/drivers/DriverList.h"

#include "web/drivers/DriverLookup.h"
#include "web/frame/RequestFrame.h"

#include "processes/ProcessChecks.h"
#include "singleton/SingletonAccessor.h"

#include <QDebug>

DriverList* DriverList::instance()
{
    // The constructor is private, so the object is made by a lambda written inside a member.
    return vorn::createdOnce<DriverList>([] { return new DriverList; });
}

DriverList::DriverList()
{
    qDebug() << "Get device driver list..";
}

bool DriverList::checkForIntelAndBasicDisplayAdapter()
{
    return vorn::web::hasIntelAndBasicDisplayAdapter();
}

bool DriverList::checkForMultipleBasicDisplayAdapters()
{
    return vorn::web::hasMultipleBasicDisplayAdapters();
}

QString DriverList::getDriverVersion(QString driverNameToFind)
{
    return vorn::web::driverVersionOf(driverNameToFind);
}

QString DriverList::getVornDriverVersion(QString driverNameToFind)
{
    return vorn::web::vornDriverVersionOf(driverNameToFind);
}

void DriverList::getDriverVersionThread(QString driverNameToFind)
{
    vorn::web::runOnPool(
        this, [driverNameToFind] { return vorn::web::driverVersionOf(driverNameToFind); },
        [this, driverNameToFind](const QString& version) { emit returnDriverVersion(driverNameToFind, version); });
}

// Answers with the same signal as getDriverVersionThread, so a receiver cannot see which kind of
// lookup was made.
void DriverList::getVornDriverVersionThread(QString driverNameToFind)
{
    vorn::web::runOnPool(
        this, [driverNameToFind] { return vorn::web::vornDriverVersionOf(driverNameToFind); },
        [this, driverNameToFind](const QString& version) { emit returnDriverVersion(driverNameToFind, version); });
}

void DriverList::checkNVIDIADriverStatusThread(QString)
{
    vorn::web::runOnPool(this, [] { return checkNvidiaDeviceStatus(); }, [this](bool status) {
        qDebug() << "NVIDIA driver status is :" << status;
        emit nvidiaDriverStatus(status);
    });
}
