#include "support/FullDisk.h"

#include <csignal>

namespace vorn::test {

FullDisk::FullDisk()
{
    // Without this the first write beyond the limit ends the process.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit none = m_previous;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk()
{
    ::setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}

} // namespace vorn::test
