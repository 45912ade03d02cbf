#pragma once
// The installation's firmware flashers: while one runs on the machine,
// whichever program started it, a flash is under way (the updater's, or one
// that a program before this one left running when it ended).

#include <QStringList>

namespace vorn::core {

// As the updater starts them: the BIOS utility, the accessory flasher, Flasko.
const QStringList& firmwareFlashers();

bool aFirmwareFlasherRuns();

} // namespace vorn::core
