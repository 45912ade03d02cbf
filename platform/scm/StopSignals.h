#pragma once
// SIGINT and SIGTERM turned into a Qt signal on the thread that owns the
// object, so that a program ends in order instead of where it stands. One
// instance at a time; the default handling comes back when it is destroyed.

#include <QObject>

class QSocketNotifier;

namespace vorn::scm {

class StopSignals final : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

signals:
    void received(int signalNumber);

private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace vorn::scm
