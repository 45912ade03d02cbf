#pragma once
// What the windows keep of memory they no longer need. The scene graph's
// texture atlas is sized for the small pictures the windows draw (the
// default follows the window's size: 2048 x 1024 for the main window, most
// of it never filled); and the memory that the window's creation
// freed goes back to the system once the window has settled and once it
// has been hidden to the tray, instead of staying with the allocator.

class QQmlApplicationEngine;

// Before the application object: the scene graph reads it at its start.
void sizeTextureAtlas();

// For the root windows the engine has created: after each showing's last
// frame and after each hide, once the window has been still for a moment.
void returnFreedMemoryWhenSettled(QQmlApplicationEngine& engine);
