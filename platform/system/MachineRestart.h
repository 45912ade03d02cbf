#pragma once
// Restarting the machine, as the control centre does after a firmware update.
// Performed only where the installation allows it; otherwise recorded.

#include <QList>
#include <QMutex>

namespace vorn::system {

class MachineRestart {
public:
    virtual ~MachineRestart() = default;
    // Asks for a restart after the given seconds; false when it could not be asked.
    virtual bool restart(int delaySeconds) = 0;
};

// Keeps every request and logs it; nothing restarts.
class RecordingMachineRestart final : public MachineRestart {
public:
    bool restart(int delaySeconds) override;
    QList<int> requests() const;

private:
    mutable QMutex m_mutex;
    QList<int> m_requests;
};

// "shutdown -r +MINUTES": the delay rounded to whole minutes, as Linux's
// shutdown counts them (a few seconds restart at once).
class ShutdownMachineRestart final : public MachineRestart {
public:
    static constexpr const char* program = "shutdown";
    bool restart(int delaySeconds) override;
};

// shutdown where the installation's power switch is on and the program is
// present; otherwise recorded. A test may install another (nullptr restores
// it; not owned).
MachineRestart& machineRestart();
void setMachineRestart(MachineRestart* restart);

} // namespace vorn::system
