/*
 * Waits through vorn::core; callers must be ready for re-entry meanwhile.
 */
#include "web/frame/delayMsec.h"

#include "core/base/EventWait.h"

void delayMsec(int ms)
{
    vorn::core::waitProcessingEvents(ms);
}
