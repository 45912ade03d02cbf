/*
 * Passes a wait in milliseconds on to the core's event wait.
 */
#include "web/delayMsec.h"

#include "core/EventWait.h"

void delayMsec(int ms)
{
    vorn::core::waitProcessingEvents(ms);
}
