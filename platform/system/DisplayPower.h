#pragma once
// Switching every display on or off, as the power manager does when the
// adapter comes back or the adapter-removed action says so.

#include <QList>
#include <QMutex>

namespace vorn::system {

enum class DisplayState { Off, On };

class DisplayPower {
public:
    virtual ~DisplayPower() = default;
    virtual void setDisplayPower(DisplayState state) = 0;
};

// Keeps every request and logs it; nothing is switched.
class RecordingDisplayPower final : public DisplayPower {
public:
    void setDisplayPower(DisplayState state) override;
    QList<DisplayState> requests() const;

private:
    mutable QMutex m_mutex;
    QList<DisplayState> m_requests;
};

// "xset dpms force on|off" on the X display.
class XsetDisplayPower final : public DisplayPower {
public:
    static constexpr const char* program = "xset";
    void setDisplayPower(DisplayState state) override;
};

// The installation's switch that lets the programs act on the machine's
// power for real: "system_power_allowed" (VORN_SYSTEM_POWER_ALLOWED). Nothing
// in the repository sets it.
bool systemPowerAllowed();

// xset where the switch is on and the program present; otherwise recorded.
// A test may install another (nullptr restores it; not owned).
DisplayPower& displayPower();
void setDisplayPower(DisplayPower* power);

} // namespace vorn::system
