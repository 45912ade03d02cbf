#pragma once
// Watches the desktop's keyboard through a low-level hook: both Shift keys
// held with the Apps key bring the root window back, normal and in front,
// even from the tray; the press is swallowed. Two Ctrl+Alt combinations of
// the EC and the keyboard are only logged.

#include "keyboard/Keyboard.h"

#include <QObject>

class QQmlApplicationEngine;

class KeyPressListener : public QObject {
    Q_OBJECT

public:
    // Installs the hook; engine (not owned) holds the root window.
    KeyPressListener(QQmlApplicationEngine* engine, QObject* parent = nullptr);
    ~KeyPressListener() override;

    static vorn::keyboard::HookResult hookProc(int code, vorn::keyboard::KeyMessage message, quint32 virtualKey);

signals:
    void hasKeyPressed();
    void gpuKeyEvent();

private:
    int hook = 0;
    QQmlApplicationEngine* engine;
};

// The most recently constructed listener, through which the hook reaches
// the engine; cleared when that listener goes.
extern KeyPressListener* currentKeyListener;
