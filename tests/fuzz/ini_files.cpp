// Settings files of the installation and of the service as the programs read
// them: the input is the installation's "vorn-settings.ini" (every setting
// the programs read from it), the service's "powermodeconfig.xml" and its
// "graphicsRGB_config.ini".

#include "FuzzSupport.h"

#include "service/GraphicsAccessoryManager.h"
#include "service/PowerModeFile.h"
#include "settings/InstallationSettings.h"
#include "web/frame/WebServiceAddress.h"

#include <cstdlib>

namespace {

const char* const kSettings[] = {
    "ecsim_socket", "forms_messages", "installed_apps", "network_state", "pipe_dir", "pipe_group", "portio",
    "position_nmea_file", "proc_dir", "root_document", "service_early_log_dir", "session_root",
    "system_power_allowed", "system_root", "users_dir",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = vorn::fuzz::bytesOf(data, size);
    vorn::fuzz::writeFile(QStringLiteral("vorn-settings.ini"), bytes);
    for (const char* name : kSettings) {
        vorn::settings::value(QLatin1String(name));
        vorn::settings::isOn(QLatin1String(name));
    }
    vorn::web::serviceUrl(QStringLiteral("/login"));
    vorn::web::serviceAccount();
    vorn::fuzz::writeFile(QStringLiteral("powermodeconfig.xml"), bytes);
    const vornAccessoryManager::StoredPowerMode mode = vornAccessoryManager::readStoredPowerMode();
    if (mode.state != vornAccessoryManager::StoredPowerMode::Read && !mode.text.isEmpty())
        std::abort();
    vorn::fuzz::writeFile(QStringLiteral("graphicsRGB_config.ini"), bytes);
    const int color = vornAccessoryManager::GraphicsAccessoryManager::instance()->readSavedGraphicsColor();
    if (color < 0 || color > 6)
        std::abort();
    return 0;
}
