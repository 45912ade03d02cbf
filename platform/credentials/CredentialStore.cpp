/*
 * Keeps one replaceable store for the whole program: setCredentialStore installs it, and
 * credentialStore returns it or else the caller's own.
 */
#include "credentials/CredentialStore.h"

#include "replaceable/Replaceable.h"

namespace vorn::credentials {

namespace {

vorn::Replaceable<CredentialStore> installed;

} // namespace

CredentialStore& credentialStore(CredentialStore& otherwise)
{
    return installed.orElse(otherwise);
}

void setCredentialStore(CredentialStore* store)
{
    installed.replace(store);
}

} // namespace vorn::credentials
