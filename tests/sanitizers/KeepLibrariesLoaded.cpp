// Linked into every program of a build under AddressSanitizer. The system's
// libraries (Qt's plugins, the graphics drivers) stay loaded until the process
// ends: LeakSanitizer looks at the heap after the exit handlers have run, and
// a block allocated by a library unloaded by then shows only "<unknown
// module>" frames, which no suppression can name. Our own libraries unload as
// they always do, since the service relies on reloading its port library.
// Defined in the program, this dlclose comes before the C library's for every
// library the program loads.
#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace {

bool isSystemLibrary(void* handle)
{
    const link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr)
        return false;
    return std::strncmp(map->l_name, "/usr/", 5) == 0 || std::strncmp(map->l_name, "/lib/", 5) == 0;
}

} // namespace

extern "C" int dlclose(void* handle) noexcept
{
    if (isSystemLibrary(handle))
        return 0;
    static const auto libraryDlclose = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    return libraryDlclose(handle);
}
