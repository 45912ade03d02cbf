// The rewrite of Flasko's "uiset.ini" before an unattended flash, by both
// rules (the service's and the control centre's): the input's first line is
// the image name that came with the request, the rest the settings file found
// in Flasko's folder. A rewritten file stays one that Flasko reads.

#include "FuzzSupport.h"

#include "flashsettings/EcIniFile.h"
#include "settings/FlaskoSettings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using vorn::flashsettings::EcIniRewrite;
    const vorn::fuzz::Split input = vorn::fuzz::splitFirstLine(vorn::fuzz::bytesOf(data, size));
    const QString imageName = QString::fromUtf8(input.head);
    for (const EcIniRewrite& rule : {EcIniRewrite{EcIniRewrite::KeyMatch::LineStart, {}},
                                     EcIniRewrite{EcIniRewrite::KeyMatch::WholeKey, QStringLiteral("Pack_v1.0.bin")}}) {
        const QString path = vorn::fuzz::writeFile(QStringLiteral("uiset.ini"), input.rest);
        if (vorn::flashsettings::modifyEcIniFile(path, imageName, rule) && !flasko::readSettingsFile(path).opened)
            std::abort();
    }
    return 0;
}
