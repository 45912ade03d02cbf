/*
 * Keeps display modes in a map by display name and falls back to the Qt screen of that name until
 * a mode is stored. Both applyMode and setMode write the map, but only applyMode adds to the
 * change list and heeds the preset result. One mutex guards the map, the list and the result.
 */
#include "display/SimulatedDisplayModes.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

namespace vorn::display {

// The caller must hold m_mutex; it is not recursive, so locking it again here would deadlock.
std::optional<DisplayMode> SimulatedDisplayModes::modeLocked(const QString& displayName) const
{
    if (m_modes.contains(displayName))
        return m_modes.value(displayName);
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == displayName) {
            // Qt gives the size in device-independent pixels: 1280 x 720 at a ratio of 1.5 makes
            // 1920 x 1080.
            const QSize pixels = screen->size() * screen->devicePixelRatio();
            return DisplayMode{pixels.width(), pixels.height(), 0};
        }
    }
    return std::nullopt;
}

std::optional<DisplayMode> SimulatedDisplayModes::currentMode(const QString& displayName)
{
    const QMutexLocker lock(&m_mutex);
    return modeLocked(displayName);
}

int SimulatedDisplayModes::applyMode(const QString& displayName, const DisplayMode& mode)
{
    const QMutexLocker lock(&m_mutex);
    qDebug().noquote() << "display mode (simulated):" << displayName << mode.width << "x" << mode.height
                       << "orientation" << mode.orientation << "result" << m_applyResult;
    m_changes.append({displayName, mode, m_applyResult});
    // A change made to fail stays in the list above but leaves the display's mode as it was.
    if (m_applyResult == 0)
        m_modes.insert(displayName, mode);
    return m_applyResult;
}

void SimulatedDisplayModes::setMode(const QString& displayName, const DisplayMode& mode)
{
    const QMutexLocker lock(&m_mutex);
    m_modes.insert(displayName, mode);
}

void SimulatedDisplayModes::setApplyResult(int result)
{
    const QMutexLocker lock(&m_mutex);
    m_applyResult = result;
}

QList<SimulatedDisplayModes::Change> SimulatedDisplayModes::changes() const
{
    const QMutexLocker lock(&m_mutex);
    return m_changes;
}

} // namespace vorn::display
