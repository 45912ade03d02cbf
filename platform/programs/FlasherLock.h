#pragma once
// A firmware flasher is known by a lock on its program file that its process
// holds while it runs: taken before it starts, handed to it at its start and
// gone with its end, whoever started it and whether that program still runs.
// So another flash of that flasher, from this program or one started later,
// sees it and does not begin over the same chip.

#include <QString>

class QProcess;

namespace vorn::programs {

class FlasherLock {
public:
    enum class State {
        Taken,         // ours until handed over or released
        HeldElsewhere, // a flash of this flasher is under way
        NoProgram,     // the program file cannot be opened: nothing can run it
    };

    // Takes the lock of a program as the launcher names it ("./AFUWINx64.exe").
    explicit FlasherLock(const QString& specifiedProgram);
    ~FlasherLock();
    FlasherLock(const FlasherLock&) = delete;
    FlasherLock& operator=(const FlasherLock&) = delete;

    State state() const { return m_state; }

    // The process, once started, holds the lock until its end; call before
    // its start, and handedOver() after it.
    void handTo(QProcess& process) const;
    // Our own hold ends: the started flasher's alone remains.
    void handedOver();

    // Whether a flash of the program is under way (its lock is held).
    static bool isHeld(const QString& specifiedProgram);

private:
    int m_fd = -1;
    State m_state = State::NoProgram;
};

} // namespace vorn::programs
