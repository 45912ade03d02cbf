#include "HardwarePorts.h"

#include "ecmap/EcRegisterMap.h"

#include <bitset>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define VORN_HAS_PORT_IO 1
#endif

namespace vorn::portio {

bool HardwarePorts::permitted(std::uint16_t port)
{
#ifdef VORN_HAS_PORT_IO
    // The kernel grants port access to the calling thread only, and the
    // service reaches the EC from several threads: each asks for itself.
    thread_local std::bitset<0x10000> permittedHere;
    if (!permittedHere.test(port) && ::ioperm(port, 1, 1) == 0)
        permittedHere.set(port);
    return permittedHere.test(port);
#else
    (void)port;
    return false;
#endif
}

std::uint8_t HardwarePorts::read(std::uint16_t port)
{
#ifdef VORN_HAS_PORT_IO
    if (permitted(port))
        return ::inb(port);
#endif
    (void)port;
    return 0xFF;
}

void HardwarePorts::write(std::uint16_t port, std::uint8_t value)
{
#ifdef VORN_HAS_PORT_IO
    if (permitted(port))
        ::outb(value, port);
#endif
    (void)port;
    (void)value;
}

bool HardwarePorts::isOpen()
{
    return permitted(vornDeviceInfos::ec::EC_SC) && permitted(vornDeviceInfos::ec::EC_DATA);
}

} // namespace vorn::portio
