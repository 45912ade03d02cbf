#pragma once
// Stops and deletes the service "VornService" so that its files are no longer
// in use: its recovery restarts are switched off first, then it is stopped
// and, a second later, deleted. Every step is logged; none is retried.

// True when the service manager deleted (marked for deletion) the service.
bool deleteService();
