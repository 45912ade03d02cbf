// The functions of the port-I/O library as the programs resolve them by name.
#include "PortBackend.h"

#include <memory>
#include <mutex>

namespace {

// The backend is chosen at the first call of any exported function, and call_once makes threads
// that arrive together wait for the same instance.
vorn::portio::PortBackend& backend()
{
    static std::once_flag chosen;
    static std::unique_ptr<vorn::portio::PortBackend> instance;
    std::call_once(chosen, [] { instance = vorn::portio::chooseBackend(); });
    return *instance;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void Out32(short port, short value)
{
    // Only the low byte of the value is written: 0x1234 sends 0x34.
    backend().write(static_cast<std::uint16_t>(port), static_cast<std::uint8_t>(value));
}

__attribute__((visibility("default"))) short Inp32(short port)
{
    return backend().read(static_cast<std::uint16_t>(port));
}

__attribute__((visibility("default"))) int IsInpOutDriverOpen()
{
    return backend().isOpen() ? 1 : 0;
}

}
