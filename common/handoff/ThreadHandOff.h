#pragma once
// Hand-offs between threads that ThreadSanitizer cannot see by itself: those
// that pass through a library it does not watch (Qt's thread pool, futures,
// queued calls, semaphores and thread ends sit on futexes) or through the
// kernel (a socket shut down to wake its accept). The giving thread calls
// handOver(token) once what it gives is ready; the taking thread calls
// takeOver(token) before it uses it; any address both know is the token.
// Outside a ThreadSanitizer build both do nothing.

#if defined(__SANITIZE_THREAD__)
#define VORN_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VORN_THREAD_SANITIZER 1
#endif
#endif

#ifdef VORN_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace vorn {

inline void handOver([[maybe_unused]] const void* token)
{
#ifdef VORN_THREAD_SANITIZER
    __tsan_release(const_cast<void*>(token));
#endif
}

inline void takeOver([[maybe_unused]] const void* token)
{
#ifdef VORN_THREAD_SANITIZER
    __tsan_acquire(const_cast<void*>(token));
#endif
}

} // namespace vorn
