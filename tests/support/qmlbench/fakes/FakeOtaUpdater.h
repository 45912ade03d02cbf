#pragma once
// Stand-in for the updater (otaUpdater): every call is recorded; tests emit
// the signals themselves. Members are added here as the pages come to use
// them.

#include "qmlbench/RecordingObject.h"

class FakeOtaUpdater : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

public slots:
    void appUpdateThread() { record(__func__, {}); }
    void requestMcuUpdate() { record(__func__, {}); }
    void requestGraphicsMcuUpdate() { record(__func__, {}); }

signals:
    void appUpdatingBegin();
};
