#pragma once
// The values of the Zuno keyboard-and-screen accessory and the PC's own
// battery and charging state. The register readers run inside the polling
// loop, which holds ecMutex; the serial number, the LED level and the wake-up
// value serve pipe commands and take ecMutex themselves.

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

namespace vornAccessoryManager {

class ZunoAccessoryManager : public QObject {
    Q_OBJECT

public:
    static ZunoAccessoryManager* instance();
    ~ZunoAccessoryManager() override;

    // With ecMutex held by the caller. Levels and the mode key give 255 and
    // charging bits 0 when the read fails, the LED level -1.
    int getVornBatteryNum();
    int getZunoBatteryNum();
    int getVornChargingStatus();
    int getZunoChargingStatus();
    int getZunoLedLight();
    // The mode-key code, 0 for none; a code read is cleared in the EC.
    int getzunoModeKey();

    // 14 upper-case hexadecimal digits, or "default" when a step failed.
    QString getVornZunoSnCode();
    // Keep the polling loop off the EC until the last of them has finished.
    void setZunoLedLight(int level);
    void setZunoWakeUpValue(int value);

    // setZunoLedLight calls started and not yet finished.
    std::atomic<int> pendingLedWrites{0};

private:
    ZunoAccessoryManager();
    // Count a write in and out, pausing the polling loop from the first to the last.
    void beginLedWrite();
    void endLedWrite();

    QMutex m_ledWritesMutex;
};

} // namespace vornAccessoryManager
