#include "HardwarePorts.h"

#include "ecmap/EcRegisterMap.h"

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define VORN_HAS_PORT_IO 1
#endif

namespace vorn::portio {

bool HardwarePorts::permitted(std::uint16_t port)
{
#ifdef VORN_HAS_PORT_IO
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_permitted.test(port) && ::ioperm(port, 1, 1) == 0)
        m_permitted.set(port);
    return m_permitted.test(port);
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
