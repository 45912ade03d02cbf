#pragma once
// Stand-in for the keyboard listener (keyListener): every call is recorded and
// answered from the bench's table; tests emit the signals themselves.

#include "qmlbench/RecordingObject.h"

class FakeKeyPressListener : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

signals:
    void hasKeyPressed();
    void gpuKeyEvent();
};
