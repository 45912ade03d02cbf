#pragma once
// A full disk for the test process, without filling one: while it lives, no
// regular file can grow by a byte (the kernel answers "File too large"), also
// for root. Files can still be created, truncated and renamed.

#include <sys/resource.h>

namespace vorn::test {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace vorn::test
