/*
 * Registers a factory with Qt's sensor manager that makes a test back end for an orientation
 * sensor and remembers the newest one. A test calls makeDefault() before the sensor is created,
 * then drives the back end it gets from latest().
 */
#include "TestOrientationBackend.h"

#include <QOrientationSensor>
#include <QSensorBackendFactory>
#include <QSensorManager>

namespace vorn::test {

namespace {

const QByteArray identifier = "vorn.test.orientation";
TestOrientationBackend* latestBackend = nullptr;

class Factory : public QSensorBackendFactory {
public:
    QSensorBackend* createBackend(QSensor* sensor) override { return new TestOrientationBackend(sensor); }
};

} // namespace

TestOrientationBackend::TestOrientationBackend(QSensor* sensor)
    : QSensorBackend(sensor)
{
    // Qt takes the values from m_reading whenever newReadingAvailable() is called, so report()
    // fills it first.
    setReading<QOrientationReading>(&m_reading);
    latestBackend = this;
}

TestOrientationBackend::~TestOrientationBackend()
{
    // An older back end may go after a newer one was made, and must not clear its pointer.
    if (latestBackend == this)
        latestBackend = nullptr;
}

void TestOrientationBackend::start()
{
    m_active = true;
}

void TestOrientationBackend::stop()
{
    m_active = false;
}

void TestOrientationBackend::report(QOrientationReading::Orientation orientation)
{
    m_reading.setOrientation(orientation);
    newReadingAvailable();
}

void TestOrientationBackend::makeDefault()
{
    // Static because the manager keeps the pointer after this call.
    static Factory factory;
    if (!QSensorManager::isBackendRegistered(QOrientationSensor::sensorType, identifier))
        QSensorManager::registerBackend(QOrientationSensor::sensorType, identifier, &factory);
    QSensorManager::setDefaultBackend(QOrientationSensor::sensorType, identifier);
}

TestOrientationBackend* TestOrientationBackend::latest()
{
    return latestBackend;
}

} // namespace vorn::test
