#pragma once
// Stand-in for the PC product data (hostUpdateData): every call is recorded
// and answered from the bench's table; tests emit the signals themselves.

#include "qmlbench/RecordingObject.h"

class FakeHostInfos : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

    Q_INVOKABLE QString hostGuid() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString hostModel() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString hostName() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString hostImagePath() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString hostWarrantyInfo() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString hostAbbreviation() { return reply<QString>(__func__, {}); }
};
