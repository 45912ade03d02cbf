#pragma once
// The keyboard layout of the desktop's simulated keyboard (US English): what
// a key types when no modifier is held.

#include <QChar>
#include <QtGlobal>

namespace vorn::keyboard {

// The character the key types with no modifier held; a null character for a
// key that types nothing printable.
QChar unshiftedCharacter(quint32 virtualKey);

} // namespace vorn::keyboard
