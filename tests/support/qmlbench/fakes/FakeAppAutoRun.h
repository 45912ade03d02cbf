#pragma once
// Stand-in for the auto-run and first-start checks (appAutoRun): every call is
// recorded and answered from the bench's table; tests emit the signals
// themselves.

#include "qmlbench/RecordingObject.h"

class FakeAppAutoRun : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

public slots:
    void setMyAppAutoRun(int isStart) { record(__func__, {isStart}); }
    bool getHideMainWindow() { return reply<bool>(__func__, {}); }
    void setAutoRunState(bool newAutoRunState) { record(__func__, {newAutoRunState}); }
    bool getAutoRunState() { return reply<bool>(__func__, {}); }
    bool getPrivacyLoad() { return reply<bool>(__func__, {}); }
    void privacyStartButton() { record(__func__, {}); }
};
