#pragma once
// The user interface's root window as the start-up loads it: the engine's
// first root object, a hidden window.

class QQmlApplicationEngine;

namespace vorn::test {

void loadRootWindow(QQmlApplicationEngine& engine);

} // namespace vorn::test
