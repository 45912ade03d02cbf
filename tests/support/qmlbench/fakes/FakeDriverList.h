#pragma once
// Stand-in for the display-adapter driver list (Driverlist): every call is
// recorded; tests emit the signals themselves. Members are added here as the
// pages come to use them.

#include "qmlbench/RecordingObject.h"

class FakeDriverList : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;
};
