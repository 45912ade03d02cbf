/*
 * Stores the whole batch first, then injects its strokes one by one in order.
 */
#include "keyboard/SyntheticInput.h"

namespace vorn::keyboard {

void sendSyntheticInput(const QList<KeyStroke>& strokes)
{
    keyboard().sendInput(strokes);
    for (const KeyStroke& stroke : strokes)
        keyboard().inject(stroke.virtualKey, stroke.message);
}

} // namespace vorn::keyboard
