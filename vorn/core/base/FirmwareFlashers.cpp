/*
 * Keeps the flashers' paths in one list and asks the lock of each whether it is held; one held
 * lock is enough for a yes.
 */
#include "core/base/FirmwareFlashers.h"

#include "programs/FlasherLock.h"

#include <algorithm>

namespace vorn::core {

const QStringList& firmwareFlashers()
{
    static const QStringList flashers{QStringLiteral("./AFUWINx64.exe"), QStringLiteral("./function/MCU/stm32flash.exe"),
                                      QStringLiteral("./function/EC/Flasko.exe")};
    return flashers;
}

bool aFirmwareFlasherRuns()
{
    const QStringList& flashers = firmwareFlashers();
    return std::any_of(flashers.begin(), flashers.end(), &vorn::programs::FlasherLock::isHeld);
}

} // namespace vorn::core
