#pragma once
// The four things whose updates the web client checks for and downloads:
// the application, the BIOS, the EC firmware and the attached accessory's
// microcontroller firmware.

#include <QString>

namespace vorn::web {

enum class UpdateKind { App, Bios, Ec, Mcu };

// "app", "bios", "ec", "mcu": the word of the service's paths and of stopProgressBar.
QString kindWord(UpdateKind kind);

} // namespace vorn::web
