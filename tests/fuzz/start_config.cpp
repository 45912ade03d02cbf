// The control centre's start configuration "start_config.ini" as it reads it
// at its start: the "start" key, with and without "-autostart". (The
// run-at-logon switch's getter writes the key back: it is no reader.)

#include "FuzzSupport.h"

#include "core/startup/AppAutoRun.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vorn::fuzz::writeFile(QStringLiteral("start_config.ini"), vorn::fuzz::bytesOf(data, size));
    AppAutoRun& autoRun = *AppAutoRun::instance();
    for (const QStringList& arguments : {QStringList{QStringLiteral("Vorn")},
                                         QStringList{QStringLiteral("Vorn"), QStringLiteral("-autostart")}}) {
        autoRun.loadStartConfig(arguments);
        if (autoRun.getHideMainWindow() != (arguments.size() > 1))
            std::abort();
        autoRun.getPrivacyLoad();
    }
    return 0;
}
