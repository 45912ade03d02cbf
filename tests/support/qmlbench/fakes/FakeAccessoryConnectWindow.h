#pragma once
// Stand-in for the accessory pop-up window (accessoryConnectWindow): every
// call is recorded and answered from the bench's table; tests emit the signals
// themselves.

#include "qmlbench/RecordingObject.h"

class FakeAccessoryConnectWindow : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

signals:
    void toDockAccesssory();
    void toGpuAccessory();
};
