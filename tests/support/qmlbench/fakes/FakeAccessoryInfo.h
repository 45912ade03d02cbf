#pragma once
// Stand-in for the accessory product data (productUpdateData): every call is
// recorded and answered from the bench's table; tests emit the signals
// themselves.

#include "qmlbench/RecordingObject.h"

class FakeAccessoryInfo : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

    Q_INVOKABLE QString accessoryCode() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString accessoryModel() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString accessoryName() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString accessoryAbbreviation() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString accessoryImagePath() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString accessoryDescription() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE double accessoryPrice() { return reply<double>(__func__, {}); }
    Q_INVOKABLE QString accessoryMoney() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString accessoryPurchaseLink() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString accessoryDetailLink() { return reply<QString>(__func__, {}); }
};
