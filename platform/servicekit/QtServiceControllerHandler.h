#pragma once
// The kit's object on the main thread that takes the events the manager's
// threads post: 1001 stop (then the application quits), 1002 pause,
// 1003 resume, 1256 start, 1128 to 1255 the command with the event type
// minus 1128. After each it wakes the thread that waits for it. A power
// event goes to the service's receiver, and nobody waits for it.

#include <QEvent>
#include <QObject>

class QtServiceSysPrivate;

// An event of the kit's, with the flag its sender waits on.
class ControlEvent final : public QEvent {
public:
    ControlEvent(int type, bool* handled)
        : QEvent(QEvent::Type(type))
        , handled(handled)
    {
    }
    bool* const handled;
};

// A power event for the service's receiver: the slot to invoke there.
class PowerEvent final : public QEvent {
public:
    explicit PowerEvent(const char* slot)
        : QEvent(QEvent::User)
        , slot(slot)
    {
    }
    const char* const slot;
};

class QtServiceControllerHandler final : public QObject {
    Q_OBJECT
public:
    explicit QtServiceControllerHandler(QtServiceSysPrivate* sys);

protected:
    void customEvent(QEvent* event) override;

private:
    QtServiceSysPrivate* const m_sys;
};
