// Preloaded into a program under test: reading the file named in
// VORN_READ_FAULT ("NAME:OFFSET", NAME without folder) fails with EIO at
// OFFSET, as a bad sector of the disk would; with VORN_READ_END instead it
// ends at OFFSET, as a file cut there after it was measured would. Bytes
// before OFFSET read as usual. Both stdio (fopen, fread) and descriptors
// (open, pread) are covered.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace {

using OpenFunction = FILE* (*)(const char*, const char*);
using ReadFunction = size_t (*)(void*, size_t, size_t, FILE*);
using CloseFunction = int (*)(FILE*);
using OpenDescriptorFunction = int (*)(const char*, int, ...);
using ReadAtFunction = ssize_t (*)(int, void*, size_t, off_t);
using CloseDescriptorFunction = int (*)(int);

struct Fault {
    long offset = -1;   // -1: the file is not the faulty one
    bool ends = false;  // the file ends there rather than failing
};

FILE* faulty = nullptr;
int faultyDescriptor = -1;
Fault fault;

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

long offsetFor(const char* variable, const char* path)
{
    const char* setting = std::getenv(variable);
    const char* colon = setting ? std::strrchr(setting, ':') : nullptr;
    if (!colon)
        return -1;
    const char* slash = std::strrchr(path, '/');
    const std::string base = slash ? slash + 1 : path;
    return base == std::string(setting, colon) ? std::atol(colon + 1) : -1;
}

Fault faultFor(const char* path)
{
    const long end = offsetFor("VORN_READ_END", path);
    return end >= 0 ? Fault{end, true} : Fault{offsetFor("VORN_READ_FAULT", path), false};
}

// How many of `wanted` bytes at `position` may be read; -1 with errno set when the read fails there.
long allowed(long position, long wanted)
{
    if (position + wanted <= fault.offset)
        return wanted;
    const long before = position < fault.offset ? fault.offset - position : 0;
    if (before == 0 && !fault.ends) {
        errno = EIO;
        return -1;
    }
    return before;
}

FILE* openStream(const char* name, const char* path, const char* mode)
{
    FILE* file = next<OpenFunction>(name)(path, mode);
    const Fault found = faultFor(path);
    if (file && found.offset >= 0) {
        faulty = file;
        fault = found;
    }
    return file;
}

int openDescriptor(const char* name, const char* path, int flags, mode_t mode)
{
    const int descriptor = next<OpenDescriptorFunction>(name)(path, flags, mode);
    const Fault found = faultFor(path);
    if (descriptor >= 0 && found.offset >= 0) {
        faultyDescriptor = descriptor;
        fault = found;
    }
    return descriptor;
}

mode_t modeArgument(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

ssize_t readAt(const char* name, int descriptor, void* buffer, size_t size, off_t position)
{
    const ReadAtFunction read = next<ReadAtFunction>(name);
    if (descriptor != faultyDescriptor)
        return read(descriptor, buffer, size, position);
    const long count = allowed(static_cast<long>(position), static_cast<long>(size));
    return count < 0 ? -1 : read(descriptor, buffer, static_cast<size_t>(count), position);
}

} // namespace

extern "C" {

FILE* fopen(const char* path, const char* mode)
{
    return openStream("fopen", path, mode);
}

FILE* fopen64(const char* path, const char* mode)
{
    return openStream("fopen64", path, mode);
}

size_t fread(void* buffer, size_t size, size_t count, FILE* file)
{
    static const ReadFunction read = next<ReadFunction>("fread");
    if (file != faulty || size == 0)
        return read(buffer, size, count, file);
    const long position = std::ftell(file);
    const long wanted = static_cast<long>(size * count);
    if (position < 0)
        return read(buffer, size, count, file);
    const long before = allowed(position, wanted);
    const size_t got = before > 0 ? read(buffer, 1, static_cast<size_t>(before), file) : 0;
    if (before < wanted && !fault.ends) {
        file->_flags |= _IO_ERR_SEEN;
        errno = EIO;
    }
    return got / size;
}

int fclose(FILE* file)
{
    if (file == faulty)
        faulty = nullptr;
    return next<CloseFunction>("fclose")(file);
}

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openDescriptor("open", path, flags, mode);
}

// The same functions on a 64-bit system, which a program built for large files calls.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

ssize_t pread(int descriptor, void* buffer, size_t size, off_t position)
{
    return readAt("pread", descriptor, buffer, size, position);
}

ssize_t pread64(int descriptor, void* buffer, size_t size, off_t position) __attribute__((alias("pread")));

int close(int descriptor)
{
    if (descriptor == faultyDescriptor)
        faultyDescriptor = -1;
    return next<CloseDescriptorFunction>("close")(descriptor);
}

} // extern "C"
