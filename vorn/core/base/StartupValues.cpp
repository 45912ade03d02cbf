/*
 * Gives the process-wide start-up values their single definition and initial values.
 */
#include "core/base/StartupValues.h"

QString sourcePath;
bool userMode = false;
int initialLedStatus = 0;
int hasAppUpdateFirst = 0;
