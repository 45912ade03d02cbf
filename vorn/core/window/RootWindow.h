#pragma once
// The root window of the user interface: the engine's first root object, when
// that is a window.

class QQmlApplicationEngine;
class QWindow;

namespace vorn::core {

// nullptr when there is no engine, no root object, or the first is no window.
QWindow* rootWindow(QQmlApplicationEngine* engine);

// Deletes the engine's root objects, and what their deletion leaves for later.
void destroyRootObjects(QQmlApplicationEngine& engine);

} // namespace vorn::core
