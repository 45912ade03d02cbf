#pragma once
// An updater in a temporary installation folder (the working directory and
// the application folder), with its peers, the machine's restart and its
// signals recorded into one ordered list of events.

#include "web/updater/OtaUpdater.h"
#include "web/updater/UpdaterPeers.h"

#include "SignalLog.h"
#include "support/TempInstallation.h"
#include "system/MachineRestart.h"
#include "timing/Timing.h"

#include <QMutex>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace vorn::test {

class RecordingUpdaterPeers final : public vorn::web::UpdaterPeers {
public:
    explicit RecordingUpdaterPeers(QStringList* events);
    void parkSleepButton() override;
    void restoreSleepButton() override;
    QString productModel() override { return model; }
    int downLoadBiosPackages() override;
    void send(ServiceRequest request) override;
    void quitAppBeforeRestart() override;
    void quitApplication() override;

    QString model = QStringLiteral("P6203");
    // What the BIOS download answers.
    int biosDownload = 0;

private:
    void record(const QString& event);
    QMutex m_mutex;
    QStringList* m_events;
};

class UpdaterFixture : public ::testing::Test {
protected:
    UpdaterFixture();
    ~UpdaterFixture() override;

    // A new updater, as after the program's restart.
    void restartProgram();
    QStringList takeEvents();

    // A case may scale the waits to its flashers' bounds: the next one starts at the test's own scale.
    const double timeScale = vorn::timing::scale();
    TempInstallation install;
    QStringList events;
    RecordingUpdaterPeers peers{&events};
    vorn::system::RecordingMachineRestart restarts;
    std::unique_ptr<OtaUpdater> updater;
    std::unique_ptr<SignalLog> signalLog;
};

} // namespace vorn::test
