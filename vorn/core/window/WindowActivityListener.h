#pragma once
// Who is told when the main window becomes active or inactive (the Zuno
// function settings, whose hot-key capture depends on it). The start-up
// installs the listener; windows created by the QML engine reach it here.

namespace vorn::core {

class WindowActivityListener {
public:
    virtual ~WindowActivityListener() = default;
    virtual void setWindowsActive(bool isActive) = 0;
};

// Not owned; nullptr: nobody listens.
void setWindowActivityListener(WindowActivityListener* listener);
WindowActivityListener* windowActivityListener();

} // namespace vorn::core
