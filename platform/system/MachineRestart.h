#pragma once
// Restarting the machine, as the control centre does after a firmware update.
// Performed only where the installation allows it; otherwise recorded.

#include <QList>
#include <QMutex>
#include <QString>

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

// The simulated system's restart: recorded as above, and asked of the
// simulated system by a line "restart DELAY" appended to its request file,
// the installation setting "machine_restart_requests"
// (VORN_MACHINE_RESTART_REQUESTS). The simulated system ends the programs,
// power-cycles the simulated EC and starts them again (scripts/session_end.sh).
class SimulatedMachineRestart final : public MachineRestart {
public:
    explicit SimulatedMachineRestart(QString requestFile) : m_requestFile(std::move(requestFile)) {}
    bool restart(int delaySeconds) override;

private:
    RecordingMachineRestart m_record;
    QString m_requestFile;
};

// "shutdown -r +MINUTES": the delay rounded to whole minutes, as Linux's
// shutdown counts them (a few seconds restart at once).
class ShutdownMachineRestart final : public MachineRestart {
public:
    static constexpr const char* program = "shutdown";
    bool restart(int delaySeconds) override;
};

// shutdown where the installation's power switch is on and the program is
// present; else the simulated system's where it takes requests; otherwise
// recorded. A test may install another (nullptr restores
// it; not owned).
MachineRestart& machineRestart();
void setMachineRestart(MachineRestart* restart);

} // namespace vorn::system
