#pragma once
// The graphics dock's manager: its RGB light, whose colour lives in the
// EC, with the last chosen colour kept in "./graphicsRGB_config.ini" so that
// switching the light on again restores it (the light's EC operations hold
// ecMutex for their whole sequence; the file is read and written without a
// lock); and its graphics card, engaged when it arrives, disengaged at the
// user's request, disabled before updates, suspend and shutdown, with its
// state reported to the EC.

#include <QObject>
#include <QString>

#include <atomic>

namespace vornAccessoryManager {

class GraphicsAccessoryManager : public QObject {
    Q_OBJECT

public:
    static GraphicsAccessoryManager* instance();
    ~GraphicsAccessoryManager() override;

    // Colour index 0-6 (saved), 7 off or a colour not in the table; -1 the
    // read command was not written, -2 a colour byte was not read.
    int getGraphicsRGB();
    // 0 done (colours 0-6 saved), -2 a write failed, -1 index outside 0-7.
    int setGraphicsRGB(int index);
    // The saved index 0-6; 0 (white) when the key is missing or holds anything else.
    int readSavedGraphicsColor();
    void saveGraphicsColor(int index);

    // Engage and disengage. The polling thread calls them holding ecMutex.
    // 0 engaged, -1 not.
    int gpuActiveProcess();
    void handleEcAppEvent();
    void gpuDisengageProcess();
    // 0 done or declined, -1 an EC step failed, -2 disabling the card failed.
    int handleGpuKeyEvent();
    void banGpu();
    // On a pool thread, without EC access.
    void banGpuForMcuUpdate();

    // Device control; no EC access.
    // 1, 3 or 7; -1 no device list or no card.
    int getGpuDriverData();
    // 1 installed, 0 not, -1 no device list.
    int isGpuDriverInstalled();
    // 0 done, -1 an enable failed or no device list.
    int enableGpu();
    // 0 done, -1 failed after three attempts.
    int disableGpuAndAudio();
    // 0 done, 1 no such device, -2 the state change failed, -1 no device list.
    int setNvidiaAudioEnabled(bool enable);
    // false only without a device list.
    bool resetHdAudioDevice();
    // 1 when the dialog ended with exit code 1, else 0.
    int runVornServiceGui(const QString& flag);

    std::atomic<bool> gpuActiveStatusFlag{false};
    std::atomic<bool> gpuActiveProcessDoneFlag{false};

public slots:
    void prepareForSuspend();
    void handleResume();
    void handleShutdown();
    void gpuActiveProcessFirst();
    void handleGraphicsConnectSignal();

private:
    GraphicsAccessoryManager();
    // Who holds ecMutex while an engage reports to the EC.
    enum class EcLock { HeldByCaller, TakenPerReport };
    int gpuActiveProcess(EcLock lock);
    // The state byte to the EC with APP_CMD_PEG_STATE: 0, or -1 a write failed.
    int reportGpuState(int data, EcLock lock);
    void pushDisengagedGraphics();
    void runBanDisable(const char* beginLog, int waitMs, bool push);
    void disableForPowerEvent();
    // The resume engage, on a pool thread so that the main thread stays free.
    void runResumeEngage();
    bool isInServiceSession();
    int runVornServiceGuiInSession(const QString& program, const QString& flag);
};

} // namespace vornAccessoryManager
