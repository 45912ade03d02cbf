#pragma once
// A temporary registry root for the lifetime of a test.

#include <QTemporaryDir>

namespace vorn::test {

class RegistryRoot {
public:
    RegistryRoot();
    ~RegistryRoot();
    RegistryRoot(const RegistryRoot&) = delete;
    RegistryRoot& operator=(const RegistryRoot&) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace vorn::test
