#pragma once
// The service's owner of the PC's power behaviour and of smart charging. On an
// EC with a product power-mode preset it reads and writes the preset; on one
// without, it switches the power-limit control to manual at the control
// centre's start, writes and verifies PL1, PL2 and PL4 for each mode change,
// and hands control back to the EC at the control centre's exit. The mode
// last set on either way is kept in "./powermodeconfig.xml" and applied again
// at the next start. Smart charging is one EEPROM byte.

#include "PowerLimitTable.h"

#include <QMutex>
#include <QObject>

#include <atomic>
#include <cstdint>

namespace vornAccessoryManager {

class EcPowerModeManager : public QObject {
    Q_OBJECT

public:
    static EcPowerModeManager* instance();
    ~EcPowerModeManager() override;

    // powerModeControl "first" and "last".
    void powerModeControlFirst();
    void powerModeControlLast();
    // 0 done (also when only the file failed), -1 not set, -2 not a mode.
    int setEcPowerMode(int mode);
    // The preset written and read back; the mode is then stored, as
    // setEcPowerMode stores it, for the next "first".
    bool setVornPowerMode(int mode);
    // 0 done, -1 applied but "1" not saved, -2 not applied.
    int applyStoredPowerMode();
    // 0 done, -2 a limit write failed, -1 a read-back check failed.
    int setEcPowerModeHigh();
    int setEcPowerModeBalance();
    int setEcPowerModeLow();
    // 0 done, -1 write or read-back failed, -2 the read-back differs.
    int setEcPowerCtrlMode(int mode);
    // With ecMutex held by the caller: 0 or -1.
    int setEcPowerLimit(int address, int value);
    // With ecMutex held by the caller: 0 within 10 of the value, -1 outside, -2 read failed.
    int checkEcPowerLimit(int address, int value);
    // 0 high, 1 balance, 2 low, 3 no preset or the read failed.
    int getProductPowerMode();
    bool setProductPowerMode(int mode);
    bool getSmartChargingStatus();
    bool setSmartChargingStatus(bool on);
    // With ecMutex held by the caller: 1 the Zuno accessory is charging, else 0.
    int readZunoCharging();

    // -10 before the first "first"; then 0, 1, 2 for the mode applied, -2 when it failed.
    std::atomic<int> firstPowerMode{-10};
    // 1 on, 0 off, as last read from or written to the EEPROM.
    std::atomic<std::uint8_t> smartChargingStatus{0};

private:
    EcPowerModeManager();
    // Apply a mode and store it, with modeChange held by the caller.
    int changeEcPowerMode(int mode);
    bool changeProductPowerMode(int mode);
    // "first" and the mode changes, each from its read or apply to its store:
    // run one after the other, the mode stored and applied is the one set
    // last. Taken before ecMutex, never while it is held.
    QMutex modeChange;
    int applyPowerLimits(PowerMode mode);
    PowerLimits chooseLimits(PowerMode mode);
};

} // namespace vornAccessoryManager
