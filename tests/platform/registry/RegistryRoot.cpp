/*
 * Points VORN_REGISTRY_ROOT at a temporary folder while the object lives, then unsets it.
 */
#include "RegistryRoot.h"

namespace vorn::test {

RegistryRoot::RegistryRoot()
{
    qputenv("VORN_REGISTRY_ROOT", m_dir.path().toLocal8Bit());
}

RegistryRoot::~RegistryRoot()
{
    qunsetenv("VORN_REGISTRY_ROOT");
}

} // namespace vorn::test
