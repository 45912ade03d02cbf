#pragma once
// The window library's form: a fixed-size window with a close box only,
// centred, whose create, activate and destroy handlers run under the handler
// guard. Activation comes once, after the first show (the program's own
// message boxes do not activate it again); destruction runs once, at the end
// of the program or when a handler halts it.

#include <QWidget>

namespace vorn::forms {

class Form : public QWidget {
    Q_OBJECT

public:
    Form();
    ~Form() override;

    // Runs onCreate; false when a handler halted the program meanwhile.
    bool create();
    // Runs onDestroy, once.
    void destroy();
    // The exit code a halt asked for, or -1.
    int haltCode() const { return m_haltCode; }
    // Ends the program with the code: onDestroy, then the loop's end.
    void finish(int code);

    void setClientSize(int width, int height);
    // The window's outer height, title bar included: the client area follows it.
    void setOuterHeight(int height);
    int outerHeight() const;
    // Whether the window has its own task-bar button.
    void setTaskBarButton(bool shown);
    bool taskBarButton() const { return m_taskBarButton; }

protected:
    virtual void onCreate() {}
    virtual void onActivate() {}
    virtual void onDestroy() {}

    void showEvent(QShowEvent* event) override;

private:
    bool m_activated = false;
    bool m_destroyed = false;
    bool m_taskBarButton = false;
    int m_haltCode = -1;
};

// The height of the title bar that the outer height counts.
inline constexpr int titleBarHeight = 28;

} // namespace vorn::forms
