#pragma once
// A sensor back end for the orientation sensor whose readings the test sets,
// registered as the default one for its type.

#include <QOrientationReading>
#include <QSensorBackend>

namespace vorn::test {

class TestOrientationBackend : public QSensorBackend {
public:
    explicit TestOrientationBackend(QSensor* sensor);
    ~TestOrientationBackend() override;

    void start() override;
    void stop() override;
    bool isActive() const { return m_active; }
    void report(QOrientationReading::Orientation orientation);

    // Registers the back end (once) as the default orientation sensor.
    static void makeDefault();
    // The back end of the sensor created last; null when it is gone.
    static TestOrientationBackend* latest();

private:
    QOrientationReading m_reading;
    bool m_active = false;
};

} // namespace vorn::test
