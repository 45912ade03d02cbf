// Only the scheme activation, which always succeeds.
#include "power/PowrProfAbi.h"

extern "C" __attribute__((visibility("default"))) uint32_t PowerSetActiveScheme(void*, const PowrProfGuid*)
{
    return 0;
}
