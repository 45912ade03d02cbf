/*
 * Turns the "portio" setting into a backend object that the caller owns. Case and surrounding
 * spaces in the setting do not matter.
 */
#include "PortBackend.h"

#include "HardwarePorts.h"
#include "InProcessPorts.h"
#include "SimulatorClient.h"
#include "settings/InstallationSettings.h"

namespace vorn::portio {

namespace {

// No EC: what a host sees on ports nobody drives.
class NoEc final : public PortBackend {
public:
    std::uint8_t read(std::uint16_t) override { return 0xFF; }
    void write(std::uint16_t, std::uint8_t) override {}
    bool isOpen() override { return false; }
};

} // namespace

std::unique_ptr<PortBackend> chooseBackend()
{
    const QString kind = vorn::settings::value(QStringLiteral("portio")).trimmed().toLower();
    if (kind == QLatin1String("hw"))
        return std::make_unique<HardwarePorts>();
    if (kind == QLatin1String("inprocess"))
        return std::make_unique<InProcessPorts>();
    const QString socket = vorn::settings::value(QStringLiteral("ecsim_socket"));
    // The socket path counts only for an empty kind or "sim". A misspelt kind therefore ends at
    // NoEc even when a socket is configured, instead of falling back to the simulator.
    if ((kind.isEmpty() || kind == QLatin1String("sim")) && !socket.isEmpty())
        return std::make_unique<SimulatorClient>(socket.toStdString());
    return std::make_unique<NoEc>();
}

} // namespace vorn::portio
