/*
 * Runs each injected key event through the hooks, newest first, and keeps the results: the keys
 * held down, the strokes that no hook swallowed, and the batches passed to sendInput. Such a batch
 * is only stored here; it touches neither hooks nor key state unless the caller also injects it.
 */
#include "keyboard/Keyboard.h"

namespace vorn::keyboard {

int Keyboard::installHook(HookProcedure procedure)
{
    const int handle = m_nextHandle++;
    m_hooks.prepend({handle, std::move(procedure)});
    return handle;
}

void Keyboard::removeHook(int handle)
{
    m_hooks.removeIf([handle](const Hook& hook) { return hook.handle == handle; });
}

void Keyboard::inject(quint32 virtualKey, KeyMessage message)
{
    // A hook may install or remove hooks while it runs: walk a copy.
    const QList<Hook> hooks = m_hooks;
    bool swallowed = false;
    // Because of the copy, a hook removed during this walk can still be called for the current
    // event, and one installed during it first sees the next.
    for (const Hook& hook : hooks) {
        if (hook.procedure(hookAction, message, virtualKey) == HookResult::Swallow) {
            swallowed = true;
            break;
        }
    }
    if (!swallowed)
        m_delivered.append({virtualKey, message});

    const bool down = message == KeyMessage::KeyDown || message == KeyMessage::SystemKeyDown;
    // Removing first keeps one entry per key, so repeated downs of a held key are undone by a
    // single up.
    m_keysDown.removeAll(virtualKey);
    if (down)
        m_keysDown.append(virtualKey);
}

bool Keyboard::isKeyDown(quint32 virtualKey) const
{
    return m_keysDown.contains(virtualKey);
}

QList<KeyStroke> Keyboard::delivered() const
{
    return m_delivered;
}

void Keyboard::sendInput(const QList<KeyStroke>& strokes)
{
    m_sent.append(strokes);
}

QList<QList<KeyStroke>> Keyboard::sentInputs() const
{
    return m_sent;
}

void Keyboard::clearRecords()
{
    m_keysDown.clear();
    m_delivered.clear();
    m_sent.clear();
}

Keyboard& keyboard()
{
    static Keyboard desktop;
    return desktop;
}

} // namespace vorn::keyboard
