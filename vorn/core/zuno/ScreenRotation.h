#pragma once
// Turning the one display of the PC to follow the Zuno's orientation.
// Display orientations: 0 default, 1 90 degrees, 2 180 degrees, 3 270 degrees.

#include <QString>

namespace vorn::core {

// The display orientation for a simple device orientation of the sensor:
// 0, 1, 2, 3 give 1, 2, 3, 0; face up, face down and anything else give 0.
int displayOrientationForSensor(int orientation);

// The display orientation for acceleration values, from pitch and roll.
int displayOrientationForAcceleration(double x, double y, double z);

// The name of the display to turn: the screen's when there is exactly one
// and it is the primary one, else empty (no rotation ever takes place).
QString findPrimaryDisplayName();

// Sets the display's orientation, swapping width and height when it turns
// between landscape and portrait. An empty name or an equal orientation
// changes nothing; failures are logged and leave the display as it was.
void rotateScreen(const QString& displayName, int orientation);

} // namespace vorn::core
