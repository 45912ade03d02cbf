/*
 * Turns sensor values into display orientations 0 to 3 and applies one of them to a named display.
 * The two conversions only compute; findPrimaryDisplayName supplies the name that rotateScreen
 * takes. An empty name makes rotateScreen return at once, so a PC with several screens is left
 * alone.
 */
#include "core/zuno/ScreenRotation.h"

#include "display/DisplayModes.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace vorn::core {

namespace {

constexpr double degreesPerRadian = 57.29577951308232;

QDebug log()
{
    return qDebug().noquote();
}

} // namespace

int displayOrientationForSensor(int orientation)
{
    switch (orientation) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    default: return 0;
    }
}

// Each angle lies between one axis and the plane of the other two, so both stay within -90 to 90
// degrees. Pitch is tested first: (0, 1, 0) has pitch 90 and gives 1, (1, 0, 0) has roll 90 and
// gives 2, (0, 0, 1) has neither and gives 0.
int displayOrientationForAcceleration(double x, double y, double z)
{
    const double pitch = std::atan2(y, std::sqrt(x * x + z * z)) * degreesPerRadian;
    const double roll = std::atan2(x, std::sqrt(y * y + z * z)) * degreesPerRadian;
    if (pitch > 45 && pitch < 135)
        return 1;
    if (pitch > -135 && pitch < -45)
        return 3;
    if (roll > 45)
        return 2;
    return 0;
}

QString findPrimaryDisplayName()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    log() << "ZunoFunctionSetting Number of active displays:" << screens.size();
    if (screens.size() != 1)
        return {};

    const QScreen* screen = screens.first();
    const QRect rect = screen->geometry();
    log() << "ZunoFunctionSetting Display" << 0 << "Device Name:" << screen->name();
    log() << "ZunoFunctionSetting Display" << 0 << "Rect:" << rect.left() << rect.top() << rect.width()
          << rect.height();
    // The only screen is the primary one.
    log() << "ZunoFunctionSetting Display" << 0 << "is the primary display.";
    return screen->name();
}

void rotateScreen(const QString& displayName, int orientation)
{
    if (displayName.isEmpty())
        return;
    auto& modes = display::displayModes();
    std::optional<display::DisplayMode> mode = modes.currentMode(displayName);
    if (!mode) {
        qWarning().noquote() << "ZunoFunctionSetting Failed to get current display settings for display:"
                             << displayName;
        return;
    }
    if (mode->orientation == orientation)
        return;
    // An odd sum means that exactly one of the two orientations is a quarter turn: from 0 to 1,
    // 1920 x 1080 becomes 1080 x 1920, while from 1 to 3 the sum is 4 and the size stays.
    if ((mode->orientation + orientation) % 2 != 0)
        std::swap(mode->width, mode->height);
    mode->orientation = orientation;

    const int result = modes.applyMode(displayName, *mode);
    if (result != 0) {
        qWarning().noquote().nospace() << "ZunoFunctionSetting Failed to rotate screen for display: "
                                       << displayName << ". Error code: " << result;
        return;
    }
    log().nospace() << "ZunoFunctionSetting Screen rotated successfully for display: " << displayName
                    << " to orientation: " << orientation;
}

} // namespace vorn::core
