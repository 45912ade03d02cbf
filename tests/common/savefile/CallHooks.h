#pragma once
// The file system calls of the test program itself, taken over so that a
// test can act at a chosen one: run something just before a file is locked,
// or end the program where it stands, as a kill or a power cut would, at the
// n-th call that changes the disk (a write, a sync, a link, a rename, a
// removal, a new folder), or fail it with an error, as a full disk or a file
// held does; run something just after an exchange of names, or refuse
// exchanges, as a file system without them does.

#include <functional>
#include <utility>

namespace vorn::files::test {

// Runs once, just before the next lock of a regular file is taken.
void beforeNextFileLock(std::function<void()> action);
// The n-th call from now that changes the disk kills the program before it is made (0: none).
void killAtChange(int n);
// The n-th call from now that changes the disk fails with that error, unmade (0: none).
void failAtChange(int n, int error);
// The calls left before the failure (0: it was met, or none is set).
int failuresLeft();
// Runs once, just after the next exchange of two names.
void afterNextExchange(std::function<void()> action);
// Whether an exchange of two names fails with EINVAL.
void refuseExchanges(bool refused);

} // namespace vorn::files::test
