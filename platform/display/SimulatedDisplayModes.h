#pragma once
// Display modes kept in memory: a display starts in the mode of the Qt screen
// of its name (its size, default orientation); every change is logged and
// recorded with its result, and changes can be made to fail.

#include "display/DisplayModes.h"

#include <QList>
#include <QMap>
#include <QMutex>

namespace vorn::display {

class SimulatedDisplayModes final : public DisplayModes {
public:
    struct Change {
        QString displayName;
        DisplayMode mode;
        int result;
    };

    std::optional<DisplayMode> currentMode(const QString& displayName) override;
    int applyMode(const QString& displayName, const DisplayMode& mode) override;

    // Sets a display's mode as if the user had changed it.
    void setMode(const QString& displayName, const DisplayMode& mode);
    // The result of the changes from now on (0: they succeed).
    void setApplyResult(int result);
    // Every change asked for, with its result.
    QList<Change> changes() const;

private:
    std::optional<DisplayMode> modeLocked(const QString& displayName) const;

    mutable QMutex m_mutex;
    QMap<QString, DisplayMode> m_modes;
    QList<Change> m_changes;
    int m_applyResult = 0;
};

} // namespace vorn::display
