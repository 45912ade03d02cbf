#pragma once
// The updater of the application, the BIOS, the EC, the accessories'
// microcontrollers and the drivers: it hands the application package to the
// update tool, runs the outside flash programs and the driver scripts, and
// reports to the pages by signal. The steps that need the service go through
// the pipe client, whose reply handlers call back in (ecUpdate, mcuUpdate).

#include "web/updater/UpdaterPeers.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace vorn::core {
class FirmwareUpdateSteps;
}

class OtaUpdater : public QObject {
    Q_OBJECT
    // How long the window waits for a graphics dock's flash (scaled).
    Q_PROPERTY(int graphicsMcuUpdatePopupBoundMs READ graphicsMcuUpdatePopupBoundMs CONSTANT)
    // A BIOS flash that an earlier start of the program left running (past
    // its bound, or cut off by a crash or a kill) is still under way; it
    // turns false once that has ended. This program's own flashes do not count.
    Q_PROPERTY(bool biosFlashLeftRunning READ biosFlashLeftRunning NOTIFY biosFlashLeftRunningChanged)

public:
    // The one object of the program, created on first use (published as "otaUpdater").
    static OtaUpdater* instance();

    // An updater whose service, power and quit steps go to peers (not owned).
    explicit OtaUpdater(vorn::web::UpdaterPeers* peers, QObject* parent = nullptr);
    ~OtaUpdater() override;

    static int graphicsMcuUpdatePopupBoundMs();
    bool biosFlashLeftRunning() const { return m_biosFlashLeftRunning; }

    // What the pipe client's reply handlers call.
    vorn::core::FirmwareUpdateSteps* firmwareUpdateSteps();

    // Stops and deletes the service; true when it was deleted.
    static bool deleteService();
    // The accessory flash with its retries: 0 success, -1 failure.
    static int mcuUpdateProcess();
    // The install script of a driver type: its exit code, -1 when it did not run.
    static int driverUpdateProcess(int driverType);
    static void driverPatchUpdateProcess(int driverType);

    // Runs then on this thread once the EC flash tool's run is over (at once
    // when none runs), so that the fallback restart never cuts a flash short;
    // toolEnded is false when a run outlasted its bound and was left running.
    void afterEcUpdate(std::function<void(bool toolEnded)> then);

public slots:
    void appUpdateThread();
    void biosUpdate();
    // Downloads the BIOS image, then flashes it; 2 when the download failed.
    void biosDownLoadAndUpdate();
    void openWindowsUpdater();
    void requestEcUpdate();
    void ecUpdate();
    void requestMcuUpdate();
    void mcuUpdate();
    void requestGraphicsMcuUpdate();
    void checkFlagForGraphicsMcuUpdateBegin();
    void checkFlagForGraphicsMcuUpdate();
    void driverUpdateThread(int driverType);
    void driverPatchUpdateThread(int driverType);
    void restartWindows();

signals:
    void appUpdatingBegin();
    // The package or the update tool is missing or unusable: nothing was
    // deleted, and the program goes on.
    void appUpdateFailed();
    void biosUpdateResultNotify(int result);
    void mcuUpdateResultNotify(int result);
    void stopProgressBar();
    void showGraphicsMcuUpdatePopupBegin();
    void checkAppUpdateBegin();
    void driverUpdateComplete(int driverType, int exitCode);
    void driverPatchUpdateComplete();
    // Declared for the pages; nothing here emits them.
    void closeApp();
    void changeMcuVer(QString mcuVer);
    void ecUpdateStop();
    void biosFlashLeftRunningChanged();

private:
    class Steps;

    void startAppUpdater();
    // True, with a note in the log, once the program has begun to quit: then
    // no flash or install begins, on any thread.
    static bool refusedAtQuit(const char* program);
    // False when Flasko was left running at the end of its time.
    static bool ecUpdateProcess();
    void mcuResultHandler(int result);
    // The BIOS utility's result reported, and the restart or the sleep button back.
    void biosUpdateEnded(int result);
    // Finds a BIOS flash left running, and watches for its end.
    void watchBiosFlashLeftRunning();

    vorn::web::UpdaterPeers* m_peers;
    std::unique_ptr<Steps> m_steps;
    int m_ecUpdatesRunning = 0;
    bool m_ecFlashToolLeftRunning = false;
    bool m_biosFlashLeftRunning = false;
    QList<std::function<void(bool)>> m_afterEcUpdate;
};
