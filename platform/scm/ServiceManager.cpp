#include "scm/ServiceManager.h"

#include "scm/ScmClient.h"
#include "scm/ScmDispatcher.h"

#include <atomic>

namespace vorn::scm {

namespace {

std::atomic<ServiceManager*> installedManager{nullptr};
std::atomic<ServiceDispatcher*> installedDispatcher{nullptr};

} // namespace

ServiceManager& manager()
{
    static ScmClient client;
    ServiceManager* m = installedManager.load();
    return m ? *m : client;
}

void setManager(ServiceManager* m)
{
    installedManager.store(m);
}

ServiceDispatcher& dispatcher()
{
    static ScmDispatcher socketDispatcher;
    ServiceDispatcher* d = installedDispatcher.load();
    return d ? *d : socketDispatcher;
}

void setDispatcher(ServiceDispatcher* d)
{
    installedDispatcher.store(d);
}

} // namespace vorn::scm
