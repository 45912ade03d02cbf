#pragma once
// The port library loaded the way the service loads it: QLibrary with the
// platform's prefix and suffix added, Out32 and Inp32 resolved by name.

#include "HostSequence.h"

#include <QLibrary>
#include <QString>

namespace vorn::portio::test {

class PortLibrary final : public vorn::ecsim::test::Ports {
public:
    // folder: where libinpoutx64.so lies.
    explicit PortLibrary(const QString& folder);
    ~PortLibrary() override;

    bool load();
    void unload();
    bool hasPortFunctions() const { return m_out32 && m_inp32; }
    bool driverOpen() const { return m_open && m_open() != 0; }
    QLibrary& library() { return m_library; }

    std::uint8_t read(std::uint16_t port) override;
    void write(std::uint16_t port, std::uint8_t value) override;

    static QString builtFolder();
    static QString withoutPortFunctionsFolder();
    static QString withoutFunctionsFolder();

private:
    QLibrary m_library;
    void (*m_out32)(short, short) = nullptr;
    short (*m_inp32)(short) = nullptr;
    int (*m_open)() = nullptr;
};

} // namespace vorn::portio::test
