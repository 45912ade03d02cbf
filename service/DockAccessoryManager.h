#pragma once
// The dock's indicator LED, reached through the EC's application commands:
// the service knows only on and off. Both operations hold ecMutex for their
// whole sequence.

#include <QObject>

namespace vornAccessoryManager {

class DockAccessoryManager : public QObject {
    Q_OBJECT

public:
    static DockAccessoryManager* instance();
    ~DockAccessoryManager() override;

    // 1 on, 0 off; -1 the read command was not written, -2 the LED byte was
    // not read, -3 it was neither 0 nor 1.
    int getDockLedStatus();
    // state 1 on or 0 off: 0 done, -2 a write failed.
    int setDockLedStatus(int state);

private:
    DockAccessoryManager();
};

} // namespace vornAccessoryManager
