/*
 * Turns the signals of an object into lines of text in the caller's event list. The constructor
 * connects each signal under a slot number of its own, and qt_metacall(), which Qt calls with that
 * number, finds the signal in m_signals and formats its arguments. The connections are direct, so
 * a line is written before the emit returns.
 */
#include "SignalLog.h"

#include <QVariant>

namespace vorn::test {

SignalLog::SignalLog(QObject* source, QStringList* events)
    : m_events(events)
{
    // Every signal of the source's own classes is routed to a slot number of
    // this object past QObject's own methods, as QSignalSpy does.
    const QMetaObject* meta = source->metaObject();
    const int slotBase = QObject::staticMetaObject.methodCount();
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        QMetaObject::connect(source, i, this, slotBase + int(m_signals.size()), Qt::DirectConnection);
        m_signals.append(method);
    }
}

int SignalLog::qt_metacall(QMetaObject::Call call, int id, void** arguments)
{
    // The base class takes off its own methods, so what remains is the index into m_signals.
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id < m_signals.size()) {
        const QMetaMethod& method = m_signals[id];
        QStringList values;
        // Entry 0 of the arguments is the place for a return value, hence p + 1.
        for (int p = 0; p < method.parameterCount(); ++p)
            values.append(QVariant(method.parameterMetaType(p), arguments[p + 1]).toString());
        m_events->append(QString::fromLatin1(method.name()) + QLatin1Char('(') + values.join(QLatin1Char(','))
                         + QLatin1Char(')'));
    }
    return -1;
}

} // namespace vorn::test
