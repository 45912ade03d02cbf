/*
 * Reads the orientation sensor on a timer and emits what it finds as a number. The constructor
 * keeps the sensor only when the system lists one and its back end connects. After that, start
 * runs sensor and timer together, each timeout calls poll, and stop ends both. The running flag
 * guards start and stop against being called twice in a row.
 */
#include "core/zuno/SensorReader.h"

#include "core/base/VornTiming.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QOrientationSensor>

namespace {

// The system's simple device orientation of a Qt reading; -1 when unknown.
int simpleDeviceOrientation(QOrientationReading::Orientation orientation)
{
    switch (orientation) {
    case QOrientationReading::TopUp: return 0;
    case QOrientationReading::RightUp: return 1;
    case QOrientationReading::TopDown: return 2;
    case QOrientationReading::LeftUp: return 3;
    case QOrientationReading::FaceUp: return 4;
    case QOrientationReading::FaceDown: return 5;
    case QOrientationReading::Undefined: break;
    }
    return -1;
}

// The cast makes a negative code print as its 32-bit pattern: -1 gives 0xffffffff.
QString hex(int code)
{
    return QStringLiteral("0x") + QString::number(uint(code), 16);
}

} // namespace

SensorReader::SensorReader(QObject* parent)
    : QObject(parent)
    , pollTimer(this)
{
    // The reader is the parent, so a sensor that is not kept below is still freed with it.
    auto* sensor = new QOrientationSensor(this);
    qDebug().nospace() << "SensorReader : " << sensor;
    if (!QSensor::sensorsForType(QOrientationSensor::sensorType).isEmpty()) {
        if (sensor->connectToBackend())
            sensors = sensor;
        else
            qWarning().noquote() << "Failed to get SENSOR_TYPE_AGGREGATED_SIMPLE_DEVICE_ORIENTATION. HRESULT:"
                                 << hex(sensor->error());
    }
    qDebug() << "SensorReader pSensors pointer:" << sensors;
    if (!sensors)
        qWarning() << "SensorReader No simple device orientation sensor was found on this system.";
    connect(&pollTimer, &QTimer::timeout, this, &SensorReader::poll);
}

SensorReader::~SensorReader()
{
    // The sensor is stopped directly because stop() warns when the reader is not running. It is a
    // child object and therefore still alive here.
    if (sensors)
        sensors->stop();
}

void SensorReader::start()
{
    if (running) {
        qDebug() << "SensorReader is already running!";
        return;
    }
    if (!sensors) {
        qDebug() << "SensorReader No sensors available to start!";
        return;
    }
    running = true;
    sensors->start();
    pollTimer.start(vorn::timing::scaled(vorn::core::timing::sensorPollIntervalMs));
    qDebug() << "SensorReader started.";
}

void SensorReader::stop()
{
    if (!running) {
        qWarning() << "SensorReader is not running!";
        return;
    }
    pollTimer.stop();
    sensors->stop();
    running = false;
    qDebug() << "SensorReader stopped.";
}

void SensorReader::poll()
{
    // Polls run only between a start with a sensor and a stop.
    const QOrientationReading* report = sensors->reading();
    // A failed read emits nothing and leaves the timer running, so the next timeout tries again.
    if (!report) {
        qWarning() << "Failed to get data report for the sensor.";
        return;
    }
    const int orientation = simpleDeviceOrientation(report->orientation());
    if (orientation < 0) {
        qWarning().noquote() << "Failed to get SENSOR_DATA_TYPE_SIMPLE_DEVICE_ORIENTATION. HRESULT:"
                             << hex(sensors->error());
        return;
    }
    // Emitted after every successful poll, even when the orientation is the same as before.
    emit dataReadOrientation(orientation);
}
