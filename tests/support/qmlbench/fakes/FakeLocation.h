#pragma once
// Stand-in for the location report (location): every call is recorded and
// answered from the bench's table; tests emit the signals themselves.

#include "qmlbench/RecordingObject.h"

class FakeLocation : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

public slots:
    void getlocation() { record(__func__, {}); }
    void openWindowsLoca() { record(__func__, {}); }
    int getAllowQmlPostLocation() { return reply<int>(__func__, {}); }
    void setAllowQmlPostLocation() { record(__func__, {}); }

signals:
    void sendQmlLocation(bool isSend);
};
