/*
 * Loads the port library by name and keeps its entry points as function pointers, through which
 * every register access goes. A successful load() must come before read() or write(), and
 * hasPortFunctions() tells whether both can be called.
 */
#include "PortLibrary.h"

namespace vorn::portio::test {

PortLibrary::PortLibrary(const QString& folder)
    : m_library(folder + QStringLiteral("/inpoutx64"))
{
}

PortLibrary::~PortLibrary()
{
    unload();
}

bool PortLibrary::load()
{
    if (!m_library.load())
        return false;
    // A name that is not exported resolves to null and load() still succeeds, which lets the
    // variants without these functions be loaded and examined.
    m_out32 = reinterpret_cast<void (*)(short, short)>(m_library.resolve("Out32"));
    m_inp32 = reinterpret_cast<short (*)(short)>(m_library.resolve("Inp32"));
    m_open = reinterpret_cast<int (*)()>(m_library.resolve("IsInpOutDriverOpen"));
    return true;
}

void PortLibrary::unload()
{
    // The pointers lead into the library's code, so they are dropped before it is unmapped.
    m_out32 = nullptr;
    m_inp32 = nullptr;
    m_open = nullptr;
    if (m_library.isLoaded())
        m_library.unload();
}

std::uint8_t PortLibrary::read(std::uint16_t port)
{
    return static_cast<std::uint8_t>(m_inp32(static_cast<short>(port)) & 0xFF);
}

void PortLibrary::write(std::uint16_t port, std::uint8_t value)
{
    m_out32(static_cast<short>(port), value);
}

QString PortLibrary::builtFolder()
{
    return QStringLiteral(INPOUT_FOLDER);
}

QString PortLibrary::withoutPortFunctionsFolder()
{
    return QStringLiteral(INPOUT_WITHOUT_PORT_FUNCTIONS_FOLDER);
}

QString PortLibrary::withoutFunctionsFolder()
{
    return QStringLiteral(INPOUT_WITHOUT_FUNCTIONS_FOLDER);
}

} // namespace vorn::portio::test
