#pragma once
// The service's EC polling thread: the pause flags that keep it off the EC,
// the values it last pushed, the code of the attached accessory, the gate
// operation of the EC updates, and the small readers of the accessory's link,
// code and versions. The thread's body is the polling loop; a stop only asks
// it to end (requestInterruption), the object stays until the process exits.

#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>

namespace vornDeviceInfos {

class EcDirverReader : public QThread {
    Q_OBJECT

public:
    // Values not yet read: no register read yields it, so the first real reading counts as a change.
    static constexpr int kNotReadYet = 251;

    static EcDirverReader* instance();
    ~EcDirverReader() override;

    // Waits for a running pass or transaction, then closes or opens the EC
    // for the whole service.
    void pauseEcAccess(bool paused);
    // XEC_MCU_LINK_STATUS; 255 when the read fails.
    std::uint8_t getMcuLinkStatus();
    // Decimal texts; empty when a read fails.
    QString readAccessoryCode();
    QString readHardwareVersion();
    QString readMcuVersion();
    // The compact JSON text {"cmd": name, "data": data}.
    static QString buildPipeMessage(const QString& name, const QString& data);

    // Written by other threads, read by the loop at the top of each pass and again with ecMutex held.
    std::atomic<bool> pollingPaused{false};
    // Cached readings: written by the loop under ecMutex, read by pipe tasks without it.
    std::atomic<int> zunoLedLevel{0};
    std::atomic<int> zunoChargingStatus{kNotReadYet};
    std::atomic<int> zunoBatteryNum{kNotReadYet};
    std::atomic<int> vornChargingStatus{kNotReadYet};
    std::atomic<int> vornBatteryNum{kNotReadYet};
    std::atomic<std::uint8_t> mcuLinkModel{0};
    std::atomic<std::uint8_t> mcuLinkStatus{0};
    std::atomic<bool> ecUpdatePaused{false};
    std::atomic<bool> mcuUpdatePaused{false};
    std::atomic<bool> graphicsAttached{false};

signals:
    void graphicsConnectSignal();
    void startZunoBatteryTimer();
    void stopZunoBatteryTimer();

protected:
    void run() override;

private:
    EcDirverReader();
    // Whether a pause flag keeps the loop off the EC.
    bool isPaused() const;
    // The polling loop's steps: the first detection takes ecMutex itself, the others run with it held.
    void getAccessoryTypeForFirst();
    // One pass after the first detection.
    void pollPass();
    void checkAccessoryChange();
    void pushZunoValues(bool always);
    // Pushes the value when asked to or when it differs from the cached one, which takes it.
    void pushValue(std::atomic<int>& cached, int value, const char* name, bool always);
    static void push(const char* name, const QString& data);
    // One register as decimal text under ecMutex, logged with its label.
    QString readRegisterText(std::uint16_t address, const char* label);
};

} // namespace vornDeviceInfos
