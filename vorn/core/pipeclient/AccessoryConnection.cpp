/*
 * Turns an accessory's type word into a number, and that number into two process-wide flags of
 * which at most one is non-zero.
 */
#include "core/pipeclient/AccessoryConnection.h"

int hasDockConnect = 0;
int hasGpuConnect = 0;

namespace vorn::core {

int accessoryNumber(const QString& typeWord)
{
    if (typeWord == QLatin1String("dock"))
        return 1;
    if (typeWord == QLatin1String("graphics"))
        return 2;
    if (typeWord == QLatin1String("zuno"))
        return 4;
    if (typeWord == QLatin1String("graphicscirra"))
        return 5;
    return 0;
}

void updateAccessoryConnectFlags(int accessoryNumber)
{
    hasDockConnect = 0;
    hasGpuConnect = 0;
    // Number 5 gives hasGpuConnect = 5; 0 and 4 leave both flags at 0.
    if (accessoryNumber == 1)
        hasDockConnect = 2;
    else if (accessoryNumber == 2 || accessoryNumber == 5)
        hasGpuConnect = accessoryNumber;
}

} // namespace vorn::core
