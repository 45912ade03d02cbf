#pragma once

#include "programs/ProcessLauncher.h"

namespace vorn::programs {

// Starts real processes with QProcess.
class QProcessLauncher final : public ProcessLauncher {
public:
    LaunchResult run(const LaunchRequest& request, int timeoutMs) override;
    bool startDetached(const LaunchRequest& request) override;
};

} // namespace vorn::programs
