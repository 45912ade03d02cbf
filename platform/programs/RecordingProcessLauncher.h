#pragma once

#include "programs/ProcessLauncher.h"

#include <QList>
#include <QMutex>

namespace vorn::programs {

// Records every start and answers with scripted results, for tests of callers.
class RecordingProcessLauncher final : public ProcessLauncher {
public:
    struct Call {
        LaunchRequest request;
        int timeoutMs = -1;
        bool detached = false;
    };

    LaunchResult run(const LaunchRequest& request, int timeoutMs) override;
    bool startDetached(const LaunchRequest& request) override;

    // Results handed out in order; once used up, every run succeeds with no output.
    void queueResult(const LaunchResult& result);
    void setDetachedStarts(bool succeed);

    QList<Call> calls() const;
    void clear();

    static LaunchResult exited(int exitCode, const QByteArray& out = {}, const QByteArray& err = {});
    static LaunchResult notStarted();

private:
    mutable QMutex m_mutex;
    QList<Call> m_calls;
    QList<LaunchResult> m_results;
    bool m_detachedStarts = true;
};

} // namespace vorn::programs
