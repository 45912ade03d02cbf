#pragma once
// What the pipe client's reply handlers call in other parts of the program,
// each through the few operations it needs. The start-up connects the real
// objects; a step whose object is not connected is logged and left out.

#include <QString>
#include <QtGlobal>

#include <functional>

namespace vorn::core {

// The updater's firmware steps that follow the service's answers.
class FirmwareUpdateSteps {
public:
    virtual ~FirmwareUpdateSteps() = default;
    // Runs the EC flash tool (the service has left the EC to it).
    virtual void ecUpdate() = 0;
    // Calls then on this thread once the flash tool's run is over, at once
    // when none runs: the fallback restart must not cut a flash short.
    // toolEnded is false when the tool outlasted its bound and still runs.
    virtual void afterEcUpdate(std::function<void(bool toolEnded)> then) = 0;
    // Runs the accessory firmware flash (the accessory is in update mode).
    virtual void mcuUpdate() = 0;
    // The updater's result signals: 1 success, 0 failure; then the progress ends.
    virtual void mcuUpdateResultNotify(int result) = 0;
    virtual void stopProgressBar() = 0;
};

// The power manager's restore of the sleep-button action parked before an update.
class PowerSettingRestore {
public:
    virtual ~PowerSettingRestore() = default;
    virtual void getNoPowerModeFromLocal() = 0;
};

// The device information's accessory code, as the pages read it.
class AccessoryCodeStore {
public:
    virtual ~AccessoryCodeStore() = default;
    virtual void setAccessoryCodeForQml(quint8 code) = 0;
    virtual QString getAccessoryCodeForQml() const = 0;
};

// Restarting the machine; performed only where the installation allows it.
class SystemRestart {
public:
    virtual ~SystemRestart() = default;
    // Asks for a restart after the given seconds; false when it was refused.
    virtual bool restart(int delaySeconds) = 0;
};

struct PipeClientPeers {
    FirmwareUpdateSteps* updates = nullptr;
    PowerSettingRestore* power = nullptr;
    AccessoryCodeStore* accessoryCode = nullptr;
    SystemRestart* system = nullptr;
};

} // namespace vorn::core
