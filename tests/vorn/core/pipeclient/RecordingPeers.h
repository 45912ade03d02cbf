#pragma once
// The parts that the pipe client's handlers call, and the program launcher,
// standing in as recorders that write each call into the shared event list.

#include "core/pipeclient/PipeClientPeers.h"
#include "programs/ProcessLauncher.h"

#include <QStringList>

namespace vorn::test {

class RecordingPeers final : public vorn::core::FirmwareUpdateSteps,
                             public vorn::core::PowerSettingRestore,
                             public vorn::core::AccessoryCodeStore,
                             public vorn::core::SystemRestart,
                             public vorn::programs::ProcessLauncher {
public:
    explicit RecordingPeers(QStringList* events);
    ~RecordingPeers() override;

    vorn::core::PipeClientPeers peers();

    void ecUpdate() override;
    void afterEcUpdate(std::function<void(bool toolEnded)> then) override;
    void mcuUpdate() override;
    void mcuUpdateResultNotify(int result) override;
    void stopProgressBar() override;
    void getNoPowerModeFromLocal() override;
    void setAccessoryCodeForQml(quint8 code) override;
    QString getAccessoryCodeForQml() const override;
    bool restart(int delaySeconds) override;
    vorn::programs::LaunchResult run(const vorn::programs::LaunchRequest& request, int timeoutMs) override;
    bool startDetached(const vorn::programs::LaunchRequest& request) override;

    int accessoryCode() const { return m_accessoryCode; }

    // Whether the EC flash tool's run has ended by the time it is asked.
    bool ecToolEnded = true;

private:
    QStringList* m_events;
    int m_accessoryCode = 255;
};

} // namespace vorn::test
