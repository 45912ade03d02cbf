#pragma once
// The one trace of a service that could not register its control handler:
// "EarlyServiceLog.txt" in the service's folder ("C:/Talvex/Vorn/VornService"
// on Windows; here the folder of the service's program, or the installation
// setting "service_early_log_dir", VORN_SERVICE_EARLY_LOG_DIR).

#include <QString>
#include <QtGlobal>

QString earlyServiceLogPath();

// Appends one line with the local time and the error; writes nothing when the
// folder does not exist.
void writeEarlyServiceLog(quint32 error);
