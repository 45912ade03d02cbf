// Prints how this process scales a few specified waits, so that a test can
// check the factor that is read once per process from the environment.
#include "timing/Timing.h"

#include <cstdio>

int main()
{
    using vorn::timing::scaled;
    std::printf("%d,%d,%d,%d\n", scaled(0), scaled(5), scaled(500), scaled(300000));
    return 0;
}
