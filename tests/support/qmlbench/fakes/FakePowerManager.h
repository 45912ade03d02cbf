/*
 * Some setters return a scripted bool and the other commands are only recorded. No mode, adapter
 * or battery state is kept, so a set call neither changes a later get nor emits a signal.
 */
#pragma once
// Stand-in for the power manager (powerManager): every call is recorded and
// answered from the bench's table; tests emit the signals themselves.

#include "qmlbench/RecordingObject.h"

class FakePowerManager : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

    // False unless scripted, so a test of the success path scripts true first.
    Q_INVOKABLE bool setPowerManager(uint index) { return reply<bool>(__func__, {index}); }
    Q_INVOKABLE bool setPowerManagerDC(uint dcIndex) { return reply<bool>(__func__, {dcIndex}); }
    Q_INVOKABLE bool setPowerManagerAC(uint acIndex) { return reply<bool>(__func__, {acIndex}); }
    Q_INVOKABLE quint32 getCurrentBehaviorIndex() { return reply<quint32>(__func__, {}); }
    Q_INVOKABLE void setAdapterRemovedBehavior(int behavior_code) { record(__func__, {behavior_code}); }

public slots:
    void setIndex(int index) { record(__func__, {index}); }
    int getPowerAdapterStatusFirst() { return reply<int>(__func__, {}); }
    // 0 unless scripted; emitting batteryLevelChanged does not change it.
    int getBatteryLevelFirst() { return reply<int>(__func__, {}); }
    void saveNoPowerModeToLocal() { record(__func__, {}); }
    void getNoPowerModeFromLocal() { record(__func__, {}); }

signals:
    void powerSchemeBehaviorChanged(int behaviorIndex);
    void powerAdapterConnected();
    void powerAdapterRemoved();
    void batteryLevelChanged(int batteryLevelPercent);
};
