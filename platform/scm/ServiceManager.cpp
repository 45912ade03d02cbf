#include "scm/ServiceManager.h"

#include "scm/ScmClient.h"
#include "scm/ScmDispatcher.h"

#include "replaceable/Replaceable.h"

namespace vorn::scm {

namespace {

vorn::Replaceable<ServiceManager> installedManager;
vorn::Replaceable<ServiceDispatcher> installedDispatcher;

} // namespace

ServiceManager& manager()
{
    static ScmClient client;
    return installedManager.orElse(client);
}

void setManager(ServiceManager* m)
{
    installedManager.replace(m);
}

ServiceDispatcher& dispatcher()
{
    static ScmDispatcher socketDispatcher;
    return installedDispatcher.orElse(socketDispatcher);
}

void setDispatcher(ServiceDispatcher* d)
{
    installedDispatcher.replace(d);
}

} // namespace vorn::scm
