#pragma once
// SIGINT and SIGTERM turned into a Qt signal on the thread that owns the
// object, so that a program ends in order instead of where it stands. One
// instance at a time; when it is destroyed the default handling comes back,
// or the signals are ignored from then on for a program whose end has begun.

#include <QObject>

class QSocketNotifier;

namespace vorn::scm {

class StopSignals final : public QObject {
    Q_OBJECT
public:
    enum class Afterwards { DefaultHandling, Ignored };

    explicit StopSignals(QObject* parent = nullptr, Afterwards afterwards = Afterwards::DefaultHandling);
    ~StopSignals() override;

signals:
    void received(int signalNumber);

private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
    Afterwards m_afterwards;
};

} // namespace vorn::scm
