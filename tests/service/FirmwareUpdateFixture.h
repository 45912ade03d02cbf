#pragma once
// The firmware-update relays against the in-process simulated EC, in a
// temporary installation with Flasko's and the serial flasher's folders and a
// downloads folder of its own (through the XDG user folders).

#include "EcAccessFixture.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace vorn::service::test {

class FirmwareUpdateFixture : public EcAccessFixture {
public:
    QString installationPath(const QString& relative) const { return installation.filePath(relative); }
    ecsim::PortCounters portCounters() { return counters(); }
    std::uint8_t registerValue(std::uint16_t address);
    std::vector<std::uint8_t> updateControlWrites();

protected:
    void SetUp() override;
    void TearDown() override;

    // A file as the control centre's download leaves it.
    void download(const QString& name, const QByteArray& content = "image");
    bool downloaded(const QString& name) const;
};

} // namespace vorn::service::test
