#include "credentials/CredentialStore.h"

#include "credentials/SecretServiceCredentialStore.h"

namespace vorn::credentials {

namespace {

CredentialStore* installed = nullptr;

} // namespace

CredentialStore& credentialStore()
{
    static SecretServiceCredentialStore secretService;
    return installed ? *installed : secretService;
}

void setCredentialStore(CredentialStore* store)
{
    installed = store;
}

} // namespace vorn::credentials
