#pragma once
// Polls the system's orientation sensor once a second while it runs and
// reports each orientation read, in the system's simple device orientations:
// 0 not rotated, 1 rotated 90 degrees counter-clockwise, 2 rotated 180
// degrees, 3 rotated 270 degrees counter-clockwise, 4 face up, 5 face down.
// Runs on the user-interface thread.

#include <QObject>
#include <QTimer>

class QOrientationSensor;

class SensorReader : public QObject {
    Q_OBJECT

public:
    explicit SensorReader(QObject* parent = nullptr);
    ~SensorReader() override;

    void start();
    void stop();

signals:
    // Declared for acceleration readings; this reader reports orientations only.
    void dataRead(double x, double y, double z);
    void dataReadOrientation(int orientation);

private:
    void poll();

    // The sensor of the default back end; null when the system has none.
    QOrientationSensor* sensors = nullptr;
    QTimer pollTimer;
    bool running = false;
};
