// A broken port library for tests of the loading code: it loads, but lacks
// Out32 and Inp32.
extern "C" __attribute__((visibility("default"))) int IsInpOutDriverOpen()
{
    return 0;
}
