#pragma once
// The update tool's sequence, run once on a pool thread: wait for Vorn to
// end, remove the service while its process runs, read the package name,
// unpack and copy, clean up, start Vorn again and quit. Progress goes out
// through the updater's signal; the three waits end early when the
// application closes down.

class AppUpdate;

void UpdateWorker(AppUpdate* updater);
