// A broken port library for tests of the loading code: it loads, but exports
// no function at all.
extern "C" __attribute__((visibility("default"))) const char inpoutVariant[] = "without functions";
