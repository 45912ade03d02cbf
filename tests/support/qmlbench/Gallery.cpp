/*
 * Renders a whole window, cuts the picture to an item when the target is one, and writes a PNG;
 * the folder is read once, at construction.
 */
#include "Gallery.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtDebug>

namespace vorn::qmlbench {

Gallery::Gallery()
    : m_folder(qEnvironmentVariable("VORN_QML_GALLERY"))
{
}

bool Gallery::enabled() const
{
    return !m_folder.isEmpty();
}

QString Gallery::grab(QObject* target, const QString& name, int margin) const
{
    if (!enabled())
        return {};
    auto* item = qobject_cast<QQuickItem*>(target);
    QQuickWindow* window = item ? item->window() : qobject_cast<QQuickWindow*>(target);
    if (!window)
        return {};
    QImage image = window->grabWindow();
    if (item) {
        const QRectF area = item->mapRectToScene(item->boundingRect()).adjusted(-margin, -margin, margin, margin);
        const qreal ratio = image.devicePixelRatio();
        // QRect's corner points are inclusive, hence the -1: at ratio 2, an area from 10 to 30
        // becomes pixels 20 to 59, 40 wide.
        const QRect pixels(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
                           QPoint(qRound(area.right() * ratio) - 1, qRound(area.bottom() * ratio) - 1));
        // Keeps the cut inside the picture when the margin reaches past the window's edge.
        image = image.copy(pixels & image.rect());
    }
    QDir().mkpath(m_folder);
    const QString file = QDir(m_folder).filePath(name + QStringLiteral(".png"));
    if (!image.save(file))
        return {};
    return file;
}

} // namespace vorn::qmlbench
