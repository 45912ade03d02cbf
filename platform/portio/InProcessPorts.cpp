/*
 * Finds two port functions among the symbols already loaded in this process and forwards accesses
 * to them only when both exist.
 */
#include "InProcessPorts.h"

#include "ec/InProcessPorts.h"

#include <dlfcn.h>

namespace vorn::portio {

InProcessPorts::InProcessPorts()
{
    // Looked up once, here; a symbol that is absent leaves its pointer null, which isOpen()
    // reports.
    m_read = reinterpret_cast<unsigned char (*)(unsigned short)>(
        ::dlsym(RTLD_DEFAULT, vorn::ecsim::kInProcessReadSymbol));
    m_write = reinterpret_cast<void (*)(unsigned short, unsigned char)>(
        ::dlsym(RTLD_DEFAULT, vorn::ecsim::kInProcessWriteSymbol));
}

std::uint8_t InProcessPorts::read(std::uint16_t port)
{
    return isOpen() ? m_read(port) : 0xFF;
}

void InProcessPorts::write(std::uint16_t port, std::uint8_t value)
{
    if (isOpen())
        m_write(port, value);
}

} // namespace vorn::portio
