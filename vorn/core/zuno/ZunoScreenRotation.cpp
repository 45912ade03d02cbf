// The screen follows the Zuno's orientation sensor while a Zuno is attached
// and the rotation setting is on.

#include "core/zuno/ZunoFunctionSetting.h"

#include "core/zuno/ScreenRotation.h"

#include <QDebug>

void ZunoFunctionSetting::updateScreenRotation(bool fixStop)
{
    if (fixStop || !_screenRotationState || !_isCurrentZuno) {
        _sensorReader->stop();
        qDebug() << "ZunoFunctionSetting G-sensor reader stopped.";
    } else {
        _sensorReader->start();
        qDebug() << "ZunoFunctionSetting G-sensor reader started.";
    }
}

void ZunoFunctionSetting::onSensorOrientation(int orientation)
{
    applyOrientation(vorn::core::displayOrientationForSensor(orientation));
}

void ZunoFunctionSetting::onGsensorDataUpdated(double x, double y, double z)
{
    applyOrientation(vorn::core::displayOrientationForAcceleration(x, y, z));
}

void ZunoFunctionSetting::applyOrientation(int displayOrientation)
{
    // A failed turn counts as applied: the same orientation is not tried again.
    if (displayOrientation == _currentOrientation)
        return;
    rotateScreen(displayOrientation);
    _currentOrientation = displayOrientation;
}

void ZunoFunctionSetting::rotateScreen(int orientation)
{
    vorn::core::rotateScreen(_primaryDisplayName, orientation);
}
