/*
 * Runs a window's create, activate and destroy handlers through runGuarded and ends the program on
 * a halt. A HaltRequest thrown in a handler is caught by runGuarded, which calls finish(); that
 * records the code, runs onDestroy and stops the event loop. A negative m_haltCode means that no
 * halt has come yet.
 */
#include "forms/Form.h"

#include "forms/Handlers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace vorn::forms {

Form::Form()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint)
{
}

Form::~Form() = default;

bool Form::create()
{
    runGuarded(this, [this] { onCreate(); });
    // QCoreApplication::exit has no effect while no event loop runs, so a caller that creates the
    // form before exec() must heed a false.
    return m_haltCode < 0;
}

void Form::destroy()
{
    if (m_destroyed)
        return;
    // Set before the handler runs: a halt inside onDestroy comes back here through finish() and
    // must not start it again.
    m_destroyed = true;
    runGuarded(this, [this] { onDestroy(); });
}

void Form::finish(int code)
{
    // The first halt's code stands, even when onDestroy asks for another.
    if (m_haltCode >= 0)
        return;
    m_haltCode = code;
    destroy();
    QCoreApplication::exit(code);
}

void Form::setClientSize(int width, int height)
{
    setFixedSize(width, height);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Form::setOuterHeight(int height)
{
    // An outer height of 328 leaves a client height of 300.
    setFixedHeight(height - titleBarHeight);
}

int Form::outerHeight() const
{
    return height() + titleBarHeight;
}

void Form::setTaskBarButton(bool shown)
{
    m_taskBarButton = shown;
    // Changing a window flag hides the widget, so a visible one has to be shown again.
    const bool visible = isVisible();
    setWindowFlag(Qt::Tool, !shown);
    if (visible)
        show();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    // After the show has been handled, as the platform activates a form.
    QTimer::singleShot(0, this, [this] { runGuarded(this, [this] { onActivate(); }); });
}

} // namespace vorn::forms
