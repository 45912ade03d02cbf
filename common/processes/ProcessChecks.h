#pragma once
// Checks shared by the service, the control centre's driver list and the
// update and uninstall tools.

#include <QString>

// Whether a process of that program file name ("Vorn.exe") runs.
bool isProcessRunning(const QString& name);

// True when the first NVIDIA display adapter works or there is none; false
// when it cannot be checked or shows problem 43 or 31.
bool checkNvidiaDeviceStatus();
