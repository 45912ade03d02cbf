#pragma once
// Process-wide values that the start-up sets or publishes.

#include <QString>

// The application folder: the program's path up to its last "/".
extern QString sourcePath;
// The run mode: true when a user profile exists.
extern bool userMode;
// Published at start-up; nothing in the control centre assigns them.
extern int initialLedStatus;
extern int hasAppUpdateFirst;
