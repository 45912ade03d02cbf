// Preloaded into a program under test: reading the file named in
// VORN_READ_FAULT ("NAME:OFFSET", NAME without folder) through stdio fails
// with EIO at OFFSET, as a bad sector of the disk would. Bytes before it read
// as usual; from there fread delivers nothing more and sets the error flag.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>

namespace {

using OpenFunction = FILE* (*)(const char*, const char*);
using ReadFunction = size_t (*)(void*, size_t, size_t, FILE*);
using CloseFunction = int (*)(FILE*);

FILE* faulty = nullptr;
long faultyOffset = -1;

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// The offset at which reads of the file fail, or -1 when the file is not the faulty one.
long faultOffset(const char* path)
{
    const char* setting = std::getenv("VORN_READ_FAULT");
    const char* colon = setting ? std::strrchr(setting, ':') : nullptr;
    if (!colon)
        return -1;
    const char* slash = std::strrchr(path, '/');
    const std::string base = slash ? slash + 1 : path;
    return base == std::string(setting, colon) ? std::atol(colon + 1) : -1;
}

FILE* open(const char* name, const char* path, const char* mode)
{
    FILE* file = next<OpenFunction>(name)(path, mode);
    const long offset = faultOffset(path);
    if (file && offset >= 0) {
        faulty = file;
        faultyOffset = offset;
    }
    return file;
}

} // namespace

extern "C" {

FILE* fopen(const char* path, const char* mode)
{
    return open("fopen", path, mode);
}

FILE* fopen64(const char* path, const char* mode)
{
    return open("fopen64", path, mode);
}

size_t fread(void* buffer, size_t size, size_t count, FILE* file)
{
    static const ReadFunction read = next<ReadFunction>("fread");
    if (file != faulty || size == 0)
        return read(buffer, size, count, file);
    const long offset = faultyOffset;
    const long position = std::ftell(file);
    const long wanted = static_cast<long>(size * count);
    if (position < 0 || position + wanted <= offset)
        return read(buffer, size, count, file);
    const long before = position < offset ? offset - position : 0;
    const size_t got = before > 0 ? read(buffer, 1, static_cast<size_t>(before), file) : 0;
    file->_flags |= _IO_ERR_SEEN;
    errno = EIO;
    return got / size;
}

int fclose(FILE* file)
{
    if (file == faulty)
        faulty = nullptr;
    return next<CloseFunction>("fclose")(file);
}

} // extern "C"
