/*
 * Answers each getter through reply(), with no data of its own. It declares no signal to announce
 * a change, so a test scripts the answers before the page asks for them.
 */
#pragma once
// Stand-in for the recommended product's data (recommendUpdateData): every
// getter is recorded and answered from the bench's table.

#include "qmlbench/RecordingObject.h"

class FakeRecommend : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

    Q_INVOKABLE QString getModel() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString getName() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString getDescription() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE double getPrice() { return reply<double>(__func__, {}); }
    Q_INVOKABLE QString getMoney() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString getPurchaseLink() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE QString getImagePath() { return reply<QString>(__func__, {}); }
    Q_INVOKABLE int getSortNo() { return reply<int>(__func__, {}); }
    // An int, not a bool: 0 unless scripted.
    Q_INVOKABLE int getVisibleFlag() { return reply<int>(__func__, {}); }
    Q_INVOKABLE QString getCode() { return reply<QString>(__func__, {}); }
    // Script a QVariantList for this one; without an answer the page gets an empty list.
    Q_INVOKABLE QVariantList getAnnounced() { return reply<QVariantList>(__func__, {}); }
};
