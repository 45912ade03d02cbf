#pragma once
// Stand-in for the pinyin initials (CNletter): every call is recorded and
// answered from the bench's table; tests emit the signals themselves.

#include "qmlbench/RecordingObject.h"

class FakeCnLetter : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

public slots:
    QString cnToEL(const QString& cnstr) { return reply<QString>(__func__, {cnstr}); }
    QString cnToFL(const QString& cnstr) { return reply<QString>(__func__, {cnstr}); }
};
