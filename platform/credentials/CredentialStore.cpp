#include "credentials/CredentialStore.h"

#include "credentials/SecretServiceCredentialStore.h"
#include "replaceable/Replaceable.h"

namespace vorn::credentials {

namespace {

vorn::Replaceable<CredentialStore> installed;

} // namespace

CredentialStore& credentialStore()
{
    static SecretServiceCredentialStore secretService;
    return installed.orElse(secretService);
}

void setCredentialStore(CredentialStore* store)
{
    installed.replace(store);
}

} // namespace vorn::credentials
