#pragma once
// A low-level keyboard hook chain over injected key events, the key state
// they leave, and synthetic input that is recorded instead of typed.
// Key codes are the system's virtual-key codes. Used on the user-interface
// thread only, as the hooks it stands in for.

#include <QList>

#include <functional>

namespace vorn::keyboard {

namespace key {
inline constexpr quint32 capsLock = 0x14;
inline constexpr quint32 apps = 0x5D;
inline constexpr quint32 f12 = 0x7B;
inline constexpr quint32 f13 = 0x7C;
inline constexpr quint32 leftShift = 0xA0;
inline constexpr quint32 rightShift = 0xA1;
inline constexpr quint32 leftControl = 0xA2;
inline constexpr quint32 rightControl = 0xA3;
inline constexpr quint32 leftAlt = 0xA4;
inline constexpr quint32 rightAlt = 0xA5;
} // namespace key

enum class KeyMessage { KeyDown = 0x100, KeyUp = 0x101, SystemKeyDown = 0x104, SystemKeyUp = 0x105 };

// The hook code of an event the hook is to act on.
inline constexpr int hookAction = 0;

enum class HookResult { PassOn, Swallow };

using HookProcedure = std::function<HookResult(int code, KeyMessage message, quint32 virtualKey)>;

struct KeyStroke {
    quint32 virtualKey = 0;
    KeyMessage message = KeyMessage::KeyDown;
    bool operator==(const KeyStroke& other) const
    {
        return virtualKey == other.virtualKey && message == other.message;
    }
};

class Keyboard {
public:
    // Installs a hook; the newest hook sees events first. Returns its handle
    // for removeHook (never 0).
    int installHook(HookProcedure procedure);
    void removeHook(int handle);

    // A key event of the desktop: the hooks see it in turn until one swallows
    // it; otherwise it reaches the focused program (delivered()). The key
    // state changes either way.
    void inject(quint32 virtualKey, KeyMessage message);
    // Whether the key is held down now (the high bit of the asynchronous key state).
    bool isKeyDown(quint32 virtualKey) const;
    // Key events that reached the focused program.
    QList<KeyStroke> delivered() const;

    // Synthetic input sent in one call: recorded, never typed.
    void sendInput(const QList<KeyStroke>& strokes);
    QList<QList<KeyStroke>> sentInputs() const;

    // Forgets held keys and what was delivered and sent (hooks stay).
    void clearRecords();

private:
    struct Hook {
        int handle;
        HookProcedure procedure;
    };
    QList<Hook> m_hooks;
    int m_nextHandle = 1;
    QList<quint32> m_keysDown;
    QList<KeyStroke> m_delivered;
    QList<QList<KeyStroke>> m_sent;
};

// The desktop's keyboard, one per process.
Keyboard& keyboard();

} // namespace vorn::keyboard
