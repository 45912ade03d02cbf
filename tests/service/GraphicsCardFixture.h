#pragma once
// The graphics card's flows against the simulated EC, a JSON device tree, a
// scripted session and the VornServiceGui double: what changed on which
// device and when (virtual time, as specified waits scaled), what the EC was
// told, which dialogs ran and whether the control centre was told first.

#include "AccessoryManagerFixture.h"

#include "devices/JsonDeviceTree.h"
#include "programs/QProcessLauncher.h"
#include "service/GraphicsAccessoryManager.h"
#include "session/ScriptedSessions.h"
#include "support/StubProgram.h"

#include <QStringList>

#include <atomic>
#include <optional>
#include <ostream>
#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace vorn::service::test {

inline const QString kGpu = QStringLiteral("PCI\\VEN_10DE&DEV_2803\\GPU");
inline const QString kAudio = QStringLiteral("HDAUDIO\\FUNC_01&VEN_10DE\\AUDIO");
inline const QString kIgpu = QStringLiteral("PCI\\VEN_8086&DEV_A780\\IGPU");

struct CardSetup {
    QString description = QStringLiteral("NVIDIA GeForce RTX 4060 Ti");
    bool started = false;
    int problem = 0;
    int enableFailures = 0;
    int disableFailures = 0;
    bool audio = true;
    int audioProblem = 0;
    int audioEnableFailures = 0;
    bool listUnavailable = false;
};

// Records every state change with its time since the test began, and the
// push in the order it reached the control centre.
class TimedDeviceTree final : public vorn::devices::DeviceManager {
public:
    TimedDeviceTree(const QJsonObject& tree, std::atomic<bool>& pushed, QStringList& timeline, QMutex& mutex);
    std::optional<QList<vorn::devices::DeviceInfo>> presentDevices(vorn::devices::DeviceClass deviceClass) override;
    bool enableNode(const QString& instanceId) override;
    bool disableNode(const QString& instanceId) override;
    bool changeProperty(const QString& instanceId, const vorn::devices::PropertyChange& change) override;
    QString driverVersion(const QString& driverKey) override { return tree.driverVersion(driverKey); }
    bool reenumerateDevices() override { return tree.reenumerateDevices(); }
    void record(const QString& call);

    vorn::devices::JsonDeviceTree tree;
    // Times count from here; unset: from the first entry.
    std::optional<std::int64_t> start;
    bool waitForPushBeforeDisable = false;
    std::atomic<bool> changedOnMainThread{false};
    std::atomic<bool> changedOffMainThread{false};

private:
    std::atomic<bool>& m_pushed;
    QStringList& m_timeline;
    QMutex& m_mutex;
};

// A timeline entry: "T call", T the specified wait in ms as this run scales it.
QString at(int specifiedMs, const QString& call);

// The dialog's start in the timeline, with its time.
class TimedSessions final : public vorn::session::ScriptedSessions {
public:
    TimedSessions(const vorn::session::SessionScript& script, TimedDeviceTree& timeline);
    vorn::session::UserProcessResult runAsUser(const vorn::session::UserToken& token, const QString& program,
                                               const QStringList& arguments) override;

private:
    TimedDeviceTree& m_timeline;
};

// The dialog where the service looks for it, below its own folder (here the
// test's, shared by parallel runs): such a start runs this test's own double.
class DialogLauncher final : public vorn::programs::ProcessLauncher {
public:
    explicit DialogLauncher(QString doublePath);
    vorn::programs::LaunchResult run(const vorn::programs::LaunchRequest& request, int timeoutMs) override;
    bool startDetached(const vorn::programs::LaunchRequest& request) override;

private:
    std::optional<vorn::programs::LaunchRequest> redirected(const vorn::programs::LaunchRequest& request) const;
    const QString m_doublePath;
    vorn::programs::QProcessLauncher m_real;
};

class GraphicsCardFixture : public AccessoryManagerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs the tree, the session and the dialog double answering dialogExit.
    void prepare(const CardSetup& card, int accessoryCode, const vorn::session::SessionScript& session, int dialogExit);
    // A process folder of this test's own, with the control centre when it runs.
    void setControlCentreRunning(bool running);
    // The state bytes sent with APP_CMD_PEG_STATE, in order.
    std::vector<int> reportedStates();
    QStringList dialogFlags() const;
    QStringList timeline() const;
    bool pushed() const { return m_pushed; }

    vornAccessoryManager::GraphicsAccessoryManager& manager = *vornAccessoryManager::GraphicsAccessoryManager::instance();
    std::unique_ptr<TimedDeviceTree> devices;
    std::unique_ptr<TimedSessions> sessions;
    std::unique_ptr<vorn::test::StubProgram> dialog;
    std::unique_ptr<DialogLauncher> launcher;

private:
    mutable QMutex m_mutex;
    QStringList m_timeline;
    std::atomic<bool> m_pushed{false};
};

} // namespace vorn::service::test
