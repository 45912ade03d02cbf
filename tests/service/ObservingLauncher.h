#pragma once
// Runs programs for real and lets a test look at the service's world at the
// moment a program starts (files it was given, the EC as the service sees it).

#include "programs/ProcessLauncher.h"
#include "programs/QProcessLauncher.h"

#include <functional>

namespace vorn::service::test {

class ObservingLauncher : public vorn::programs::ProcessLauncher {
public:
    using Observer = std::function<void(const vorn::programs::LaunchRequest&)>;

    // Installs itself as the programs' launcher for its lifetime.
    explicit ObservingLauncher(Observer observer);
    ~ObservingLauncher() override;
    ObservingLauncher(const ObservingLauncher&) = delete;
    ObservingLauncher& operator=(const ObservingLauncher&) = delete;

    vorn::programs::LaunchResult run(const vorn::programs::LaunchRequest& request, int timeoutMs) override;
    bool startDetached(const vorn::programs::LaunchRequest& request) override;

private:
    Observer m_observer;
    vorn::programs::QProcessLauncher m_real;
};

} // namespace vorn::service::test
