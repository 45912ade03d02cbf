#pragma once
// Keeps the host page's power settings and power state in step with the
// system: the adapter-removed behaviour, stored as the sleep-button action of
// the three standard power schemes; a poll once a second that reports the
// action, the adapter coming and going and the battery level; the display
// wake-up when the adapter comes back; and the parking of the behaviour in
// "./noPowerMode.ini" around firmware updates.
// Everything runs on the user-interface thread.

#include "core/pipeclient/PipeClientPeers.h"
#include "power/PowerLibrary.h"
#include "power/PowerStatus.h"

#include <QObject>
#include <QTimer>
#include <QUuid>

class PowerManager : public QObject, public vorn::core::PowerSettingRestore {
    Q_OBJECT

public:
    // The one object of the program, created on first use.
    static PowerManager* instance();

    // Loads "./function/powrprof" from the working directory and polls the
    // power status below the system root; restores a parked behaviour.
    PowerManager();
    ~PowerManager() override;

    Q_INVOKABLE bool setPowerManager(quint32 index);
    Q_INVOKABLE bool setPowerManagerDC(quint32 dcIndex);
    Q_INVOKABLE bool setPowerManagerAC(quint32 acIndex);
    Q_INVOKABLE quint32 getSleepButtonBehaviorDC(quint32& dcIndex);
    Q_INVOKABLE quint32 getSleepButtonBehaviorAC(quint32& acIndex);
    Q_INVOKABLE quint32 getCurrentBehaviorIndex();
    Q_INVOKABLE void setAdapterRemovedBehavior(int behavior_code);

signals:
    void powerSchemeBehaviorChanged(int behaviorIndex);
    void powerAdapterConnected();
    void powerAdapterRemoved();
    void batteryLevelChanged(int batteryLevelPercent);

public slots:
    void updatePowerSchemeBehavior();
    void checkPowerAdapterStatus();
    void onPowerAdapterConnected();
    void onPowerAdapterRemoved();
    void setIndex(int index);
    int getPowerAdapterStatusFirst();
    int getBatteryLevelFirst();
    void saveNoPowerModeToLocal();
    void getNoPowerModeFromLocal() override;

private:
    using PowerSource = vorn::power::PowerSource;

    quint32 getSleepButtonBehavior(PowerSource source, quint32& value);
    // The action that applies now (mains value without a system battery),
    // 0 when it cannot be read.
    quint32 readCurrentBehavior();
    // One pass over the three schemes: activate, write, then read back.
    bool writePass(PowerSource source, quint32 index);
    void sendCapsLockTap();

    const QUuid buttonsSubGroup;
    const QUuid sleepButtonSetting;
    vorn::power::PowerLibrary powerLibrary;
    vorn::power::SysfsPowerStatus powerStatus;
    QTimer* pollTimer = nullptr;
    int acLineStatus = -1;
    int index = 0;
    int reportedBehavior = -1;
    int batteryLevel = 100;
    int polledBehavior = -1;
    // A parked choice waits for the firmware flashers' end.
    bool restoreWhenFlashersEnd = false;
};
