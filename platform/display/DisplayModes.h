#pragma once
// The display mode of a display (its size in pixels and its orientation)
// as the system keeps it, and the change of it.

#include <QString>

#include <optional>

namespace vorn::display {

// Orientations of a display mode: 0 default, 1 90 degrees, 2 180 degrees, 3 270 degrees.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int orientation = 0;
    bool operator==(const DisplayMode& other) const
    {
        return width == other.width && height == other.height && orientation == other.orientation;
    }
};

class DisplayModes {
public:
    virtual ~DisplayModes() = default;
    // The current mode of the display of that name; nothing when it is unknown.
    virtual std::optional<DisplayMode> currentMode(const QString& displayName) = 0;
    // Applies the mode and keeps it as the display's setting: 0 on success,
    // else the system's non-zero result.
    virtual int applyMode(const QString& displayName, const DisplayMode& mode) = 0;
};

// The program's display modes: simulated (nothing on this desktop turns a
// screen for a program). A test may install another (nullptr restores; not owned).
DisplayModes& displayModes();
void setDisplayModes(DisplayModes* modes);

} // namespace vorn::display
