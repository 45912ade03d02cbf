#pragma once
// A full disk for the test process, without filling one: while it lives, no
// regular file can grow by a byte, or beyond the given size (the kernel
// answers "File too large", after a short write for a piece that crosses the
// size), also for root. Files can still be created, truncated and renamed.

#include <sys/resource.h>

namespace vorn::test {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace vorn::test
