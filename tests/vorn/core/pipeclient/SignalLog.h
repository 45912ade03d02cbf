#pragma once
// Records every signal of an object, in the order emitted, as text such as
// "popUpShow(1)" or "changeAccessoryType(dock)", into a shared event list, so
// that a test sees signals and other recorded steps in one order.

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

namespace vorn::test {

class SignalLog : public QObject {
public:
    SignalLog(QObject* source, QStringList* events);

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

private:
    QList<QMetaMethod> m_signals;
    QStringList* m_events;
};

} // namespace vorn::test
