#pragma once
// Notes when a process object of the main thread is deleted: the release of
// a process that the launcher left running, once the program has ended.

#include <QObject>

namespace vorn::test {

class ProcessDeletionWatch : public QObject {
public:
    ProcessDeletionWatch();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // True as soon as one was deleted, processing events and deferred deletions.
    bool waitForDeletion();
    bool deleted = false;
};

} // namespace vorn::test
