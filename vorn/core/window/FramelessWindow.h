#pragma once
// The control centre's root window: a Qt Quick window without the system's
// title bar and border that still resizes from an 8-pixel band along its
// edges and moves when dragged by its caption strip (the press hands the
// move or resize to the window system). It reports maximising and
// restoring, and a close only hides it unless allowClose(true) came first,
// so the program goes on in the tray. Created by the QML engine.

#include <QQuickWindow>
#include <QRect>

class FramelessWindow : public QQuickWindow {
    Q_OBJECT
    Q_PROPERTY(bool resizable READ resizable WRITE setResizable NOTIFY resizableChanged)

public:
    explicit FramelessWindow(QWindow* parent = nullptr);
    ~FramelessWindow() override;

    bool resizable() const;
    void setResizable(bool resizable);
    // 8, or 0 while maximised.
    int borderWidth() const;
    QRect captionRect() const;

signals:
    void resizableChanged();
    void windowMaximized();
    void restoreWindow();

public slots:
    void destoryWindows();
    void allowClose(bool close);
    void handleVisibilityChanged(QWindow::Visibility visibility);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Starts the window system's move or resize for a press in the caption
    // or the band; false when the press is the content's.
    bool startSystemDrag(QPoint position);
    void onWindowStateChanged();

    bool m_resizable = true;
    int m_borderWidth;
    QRect m_captionRect;
    bool closeAllowed = false;
};
