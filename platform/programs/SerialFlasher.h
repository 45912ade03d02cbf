#pragma once
// The accessories' serial flasher as the service and Vorn both run it: write
// the image, verify it and start it at 0x0, over the line the accessory's
// MCU hangs on, which the system names "\\.\COM1" (this platform's device
// for it, by platformSerialLine).

#include <QString>
#include <QStringList>

namespace vorn::programs {

QStringList serialFlasherArguments(const QString& image);

} // namespace vorn::programs
