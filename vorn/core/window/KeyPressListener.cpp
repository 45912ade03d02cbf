/*
 * Reacts to key presses across the desktop through an installed hook. The hook calls a static
 * function, which finds its object, and through that the engine and root window, in the global
 * currentKeyListener. Every key passes on except the Apps press that completes the restore
 * combination.
 */
#include "core/window/KeyPressListener.h"

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QWindow>

KeyPressListener* currentKeyListener = nullptr;

namespace {

using namespace vorn::keyboard;

bool held(quint32 virtualKey)
{
    return keyboard().isKeyDown(virtualKey);
}

void bringRootWindowBack(QQmlApplicationEngine* engine)
{
    const QList<QObject*> roots = engine->rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QWindow*>(roots.first());
    if (!window)
        return;
    window->showNormal();
    window->raise();
    window->requestActivate();
}

} // namespace

KeyPressListener::KeyPressListener(QQmlApplicationEngine* engine, QObject* parent)
    : QObject(parent)
    , engine(engine)
{
    // Set before the hook is installed, so that the first key already finds the listener.
    currentKeyListener = this;
    hook = keyboard().installHook(&KeyPressListener::hookProc);
}

KeyPressListener::~KeyPressListener()
{
    // The hook goes before the pointer that it reads.
    keyboard().removeHook(hook);
    if (currentKeyListener == this)
        currentKeyListener = nullptr;
}

HookResult KeyPressListener::hookProc(int code, KeyMessage message, quint32 virtualKey)
{
    if (code != hookAction || message != KeyMessage::KeyDown)
        return HookResult::PassOn;
    // Both Shift keys must already be down when Apps is pressed; the release of Apps is no KeyDown
    // and passes on.
    if (virtualKey == key::apps && held(key::leftShift) && held(key::rightShift)) {
        if (currentKeyListener)
            bringRootWindowBack(currentKeyListener->engine);
        qDebug().noquote() << "LShift + RShift + APPS has pressed!";
        return HookResult::Swallow;
    }
    const bool leftControlAlt = held(key::leftControl) && held(key::leftAlt) && currentKeyListener;
    if (virtualKey == key::f13 && leftControlAlt)
        qDebug().noquote() << "has recevied key event LCtrl + LAlt + F13 from Ec.";
    else if (virtualKey == key::f12 && leftControlAlt)
        qDebug().noquote() << "has recevied key event LCtrl + LAlt + F12 from keyboard.";
    return HookResult::PassOn;
}
