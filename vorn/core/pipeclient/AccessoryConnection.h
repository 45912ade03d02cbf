#pragma once
// The accessory type words that the service reports and what the control
// centre derives from them.

#include <QString>

// Process-wide, written only by the pipe client's accessory handlers:
// 2 while a dock is attached, else 0.
extern int hasDockConnect;
// 2 while a first graphics dock is attached, 5 for the second one, else 0.
extern int hasGpuConnect;

namespace vorn::core {

// "dock" 1, "graphics" 2, "zuno" 4, "graphicscirra" 5, any other word 0.
int accessoryNumber(const QString& typeWord);

// Clears both flags, then sets the one that the accessory number calls for.
void updateAccessoryConnectFlags(int accessoryNumber);

} // namespace vorn::core
