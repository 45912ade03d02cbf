/*
 * Defines C library calls under their own names, so that code linked with it runs these versions
 * first. Each one that changes the disk goes through countChange(), which may kill the process or
 * make the call fail, and otherwise passes on to the real function. Tests arm this beforehand
 * through the functions in vorn::files::test.
 */
#include "CallHooks.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<void()> lockAction;
std::function<void()> exchangeAction;
// Both counters run down to the chosen call, and 0 means switched off.
int changesLeft = 0;
int changesBeforeFailure = 0;
int failure = 0;
bool exchangesRefused = false;

// RTLD_NEXT finds the definition after this one, the real function; a plain call by name would
// come back to the hook.
template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Counts a call that changes the disk; true, with errno set, when it is to fail.
bool countChange()
{
    // With killAtChange(3) two changes go through and the third ends the process before it touches
    // the disk. SIGKILL cannot be caught, so no cleanup runs.
    if (changesLeft > 0 && --changesLeft == 0)
        ::kill(::getpid(), SIGKILL);
    // Fails once: after failAtChange(1, ENOSPC) the next change fails and later ones pass.
    if (changesBeforeFailure > 0 && --changesBeforeFailure == 0) {
        errno = failure;
        return true;
    }
    return false;
}

} // namespace

namespace vorn::files::test {

void beforeNextFileLock(std::function<void()> action)
{
    lockAction = std::move(action);
}

void killAtChange(int n)
{
    changesLeft = n;
}

void failAtChange(int n, int error)
{
    changesBeforeFailure = n;
    failure = error;
}

// Above 0 when fewer changes were made than failAtChange() asked for, so the failure never came.
int failuresLeft()
{
    return changesBeforeFailure;
}

void afterNextExchange(std::function<void()> action)
{
    exchangeAction = std::move(action);
}

void refuseExchanges(bool refused)
{
    exchangesRefused = refused;
}

} // namespace vorn::files::test

extern "C" {

int flock(int fd, int operation)
{
    struct stat entry {};
    // Locks on folders leave the action waiting. It is cleared before it runs, so a lock taken
    // inside it does not start it again.
    if (lockAction && ::fstat(fd, &entry) == 0 && S_ISREG(entry.st_mode))
        std::exchange(lockAction, nullptr)();
    return next<int (*)(int, int)>("flock")(fd, operation);
}

ssize_t write(int fd, const void* data, size_t size)
{
    if (countChange())
        return -1;
    return next<ssize_t (*)(int, const void*, size_t)>("write")(fd, data, size);
}

int fsync(int fd)
{
    if (countChange())
        return -1;
    return next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd)
{
    if (countChange())
        return -1;
    return next<int (*)(int)>("fdatasync")(fd);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    if (countChange())
        return -1;
    return next<int (*)(int, const char*, int, const char*, int)>("linkat")(fromFolder, from, toFolder, to, flags);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (countChange())
        return -1;
    return next<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    if (countChange())
        return -1;
    // EINVAL is what the system reports when a file system does not support exchanging. The
    // refused call has already been counted as a change.
    if (exchangesRefused && (flags & RENAME_EXCHANGE)) {
        errno = EINVAL;
        return -1;
    }
    const int renamed = next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2")(
        fromFolder, from, toFolder, to, flags);
    // Runs only once the two names have really been swapped, so the action sees the state after
    // the exchange.
    if (renamed == 0 && (flags & RENAME_EXCHANGE) && exchangeAction)
        std::exchange(exchangeAction, nullptr)();
    return renamed;
}

int unlinkat(int folder, const char* name, int flags)
{
    if (countChange())
        return -1;
    return next<int (*)(int, const char*, int)>("unlinkat")(folder, name, flags);
}

int mkdirat(int folder, const char* name, mode_t mode)
{
    if (countChange())
        return -1;
    return next<int (*)(int, const char*, mode_t)>("mkdirat")(folder, name, mode);
}

} // extern "C"
