// Linked into every program of a ThreadSanitizer build. Qt 6.4 starts each
// process with clone(CLONE_VM | CLONE_VFORK): the child then runs
// ThreadSanitizer's fork hooks in the parent's memory, which leaves the
// starting thread blind to its own locks from then on and stops the program
// at its next new thread. Such a start goes through as a fork instead, as Qt
// does when it is itself built with ThreadSanitizer; the sanitizer's own
// clone, next in the search order, then keeps its books straight.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <sched.h>
#include <stdarg.h>
#include <sys/types.h>

typedef int (*CloneFunction)(int (*)(void*), void*, int, void*, ...);

int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...)
{
    va_list rest;
    va_start(rest, arg);
    pid_t* parentTid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    pid_t* childTid = va_arg(rest, pid_t*);
    va_end(rest);
    const int sharedVfork = CLONE_VM | CLONE_VFORK;
    if ((flags & sharedVfork) == sharedVfork)
        flags &= ~sharedVfork;
    const CloneFunction next = (CloneFunction)dlsym(RTLD_NEXT, "clone");
    return next(fn, stack, flags, arg, parentTid, tls, childTid);
}
