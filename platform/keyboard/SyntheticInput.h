#pragma once
// Synthetic input as the system delivers it: recorded as one sendInput call,
// then each stroke passes the hook chain like a typed key. Hooks see injected
// keys too, so a hook that sends keys must let its own pass.

#include "keyboard/Keyboard.h"

namespace vorn::keyboard {

void sendSyntheticInput(const QList<KeyStroke>& strokes);

} // namespace vorn::keyboard
