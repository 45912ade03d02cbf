/*
 * Turns left presses into system moves and resizes for a window without a native frame. event()
 * gets a press before Qt Quick does: startSystemDrag classifies its position with windowHitTest,
 * and a press that starts no move or resize goes on to the items. The border width and caption
 * rectangle used for this follow window-state and width changes. Visibility changes go out as
 * signals, activity goes to the installed listener, and a close becomes a hide unless closeAllowed
 * is set.
 */
#include "core/window/FramelessWindow.h"

#include "core/window/HiddenWindowRelease.h"
#include "core/window/WindowActivityListener.h"
#include "core/window/WindowHitTest.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QQuickItem>

namespace {

constexpr int normalBorderWidth = 8;
constexpr int captionLeft = 8;
constexpr int captionTop = 8;
constexpr int captionHeight = 35;
// Right of the caption: the three title-bar buttons, 50 pixels each.
constexpr int titleButtonsWidth = 150;

} // namespace

FramelessWindow::FramelessWindow(QWindow* parent)
    : QQuickWindow(parent)
    , m_borderWidth(normalBorderWidth)
    , m_captionRect(captionLeft, captionTop, width() - titleButtonsWidth, captionHeight)
{
    setFlags(flags() | Qt::Window | Qt::FramelessWindowHint);
    // Only the width follows the window: at 1280 pixels the caption is 1130 wide.
    connect(this, &QWindow::widthChanged, this,
            [this](int newWidth) { m_captionRect.setWidth(newWidth - titleButtonsWidth); });
    connect(this, &QWindow::visibilityChanged, this, &FramelessWindow::handleVisibilityChanged);
    // The listener is looked up at each change, so one installed after the window was created is
    // still reached.
    connect(this, &QWindow::activeChanged, this, [this] {
        if (vorn::core::WindowActivityListener* listener = vorn::core::windowActivityListener())
            listener->setWindowsActive(isActive());
    });
    vorn::core::releaseWhileHidden(this);
}

// ~QWindow hides the window and reports its visibility: by then this part is
// gone, so none of its members may still answer the window's own signals.
FramelessWindow::~FramelessWindow()
{
    disconnect(this, nullptr, this, nullptr);
}

bool FramelessWindow::resizable() const
{
    return m_resizable;
}

void FramelessWindow::setResizable(bool resizable)
{
    if (m_resizable == resizable)
        return;
    m_resizable = resizable;
    emit resizableChanged();
}

int FramelessWindow::borderWidth() const
{
    return m_borderWidth;
}

QRect FramelessWindow::captionRect() const
{
    return m_captionRect;
}

void FramelessWindow::destoryWindows()
{
    destroy();
}

void FramelessWindow::allowClose(bool close)
{
    closeAllowed = close;
}

void FramelessWindow::handleVisibilityChanged(QWindow::Visibility visibility)
{
    // Other states, such as Minimized or Hidden, emit nothing; showing a hidden window as Windowed
    // emits restoreWindow too.
    if (visibility == QWindow::Maximized)
        emit windowMaximized();
    else if (visibility == QWindow::Windowed)
        emit restoreWindow();
}

bool FramelessWindow::startSystemDrag(QPoint position)
{
    using namespace vorn::core;
    const HitCode code = windowHitTest(position, size(), m_borderWidth, m_resizable, m_captionRect);
    if (code == HitCode::Caption)
        return startSystemMove();
    const Qt::Edges edges = resizeEdges(code);
    return edges && startSystemResize(edges);
}

// The root document may adapt its margins to the maximised state; its first
// content item is asked when it offers that function.
void FramelessWindow::onWindowStateChanged()
{
    const bool maximized = windowStates().testFlag(Qt::WindowMaximized);
    m_borderWidth = maximized ? 0 : normalBorderWidth;
    const QList<QQuickItem*> items = contentItem()->childItems();
    QQuickItem* first = items.isEmpty() ? nullptr : items.first();
    // The lookup needs the exact signature: a QML function with one untyped parameter appears as
    // taking a QVariant.
    if (first && first->metaObject()->indexOfMethod("adjustWhenMaximized(QVariant)") >= 0)
        QMetaObject::invokeMethod(first, "adjustWhenMaximized", Q_ARG(QVariant, QVariant(maximized)));
}

bool FramelessWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        onWindowStateChanged();
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // A press that started a move or resize is consumed; if the platform refuses, the items
        // get it as usual.
        if (press->button() == Qt::LeftButton && startSystemDrag(press->position().toPoint()))
            return true;
    }
    return QQuickWindow::event(event);
}

void FramelessWindow::closeEvent(QCloseEvent* event)
{
    if (closeAllowed) {
        QQuickWindow::closeEvent(event);
        return;
    }
    // The event must be ignored, or Qt would go on to close the window; hidden, it can simply be
    // shown again.
    event->ignore();
    hide();
}
