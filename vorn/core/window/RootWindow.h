#pragma once
// The root window of the user interface: the engine's first root object, when
// that is a window.

class QQmlApplicationEngine;
class QWindow;

namespace vorn::core {

// nullptr when there is no engine, no root object, or the first is no window.
QWindow* rootWindow(QQmlApplicationEngine* engine);

} // namespace vorn::core
