/*
 * Hands each launch request to the observer first and then to the real launcher, whose result goes
 * back unchanged.
 */
#include "ObservingLauncher.h"

namespace vorn::service::test {

ObservingLauncher::ObservingLauncher(Observer observer) : m_observer(std::move(observer))
{
    vorn::programs::setLauncher(this);
}

ObservingLauncher::~ObservingLauncher()
{
    // Resets the launcher to null, not to whichever was set before this object.
    vorn::programs::setLauncher(nullptr);
}

vorn::programs::LaunchResult ObservingLauncher::run(const vorn::programs::LaunchRequest& request,
                                                    int timeoutMs)
{
    m_observer(request);
    return m_real.run(request, timeoutMs);
}

bool ObservingLauncher::startDetached(const vorn::programs::LaunchRequest& request)
{
    m_observer(request);
    return m_real.startDetached(request);
}

} // namespace vorn::service::test
