#include "scm/ServiceManager.h"

#include "scm/ScmClient.h"
#include "scm/ScmDispatcher.h"

#include <atomic>

namespace vorn::scm {

namespace {

std::atomic<ServiceManager*> installedManager{nullptr};
std::atomic<ServiceDispatcher*> installedDispatcher{nullptr};

template <typename T>
T& installedOr(const std::atomic<T*>& installed, T& fallback)
{
    T* chosen = installed.load();
    return chosen ? *chosen : fallback;
}

} // namespace

ServiceManager& manager()
{
    static ScmClient client;
    return installedOr<ServiceManager>(installedManager, client);
}

void setManager(ServiceManager* m)
{
    installedManager.store(m);
}

ServiceDispatcher& dispatcher()
{
    static ScmDispatcher socketDispatcher;
    return installedOr<ServiceDispatcher>(installedDispatcher, socketDispatcher);
}

void setDispatcher(ServiceDispatcher* d)
{
    installedDispatcher.store(d);
}

} // namespace vorn::scm
