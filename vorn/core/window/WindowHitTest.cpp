/*
 * Maps a point in the window to the part it belongs to, and that part to the edges a resize moves.
 * The border is tested before the caption, so where they meet the border wins. Caption and client
 * give no edges, which tells the caller that there is nothing to resize.
 */
#include "core/window/WindowHitTest.h"

namespace vorn::core {

HitCode windowHitTest(QPoint point, QSize windowSize, int borderWidth, bool resizable, const QRect& captionRect)
{
    const int x = point.x(), y = point.y(), w = windowSize.width(), h = windowSize.height(), b = borderWidth;
    if (resizable) {
        // With a width of 800 and a border of 8, left is 0 to 8, the middle 9 to 791 and right 792
        // to 800, both ends included.
        const bool left = 0 <= x && x <= b;
        const bool middleColumn = b < x && x < w - b;
        const bool right = w - b <= x && x <= w;
        const bool top = 0 <= y && y <= b;
        const bool middleRow = b < y && y < h - b;
        const bool bottom = h - b <= y && y <= h;
        if (top && left) return HitCode::TopLeft;
        if (top && middleColumn) return HitCode::Top;
        if (top && right) return HitCode::TopRight;
        if (middleRow && left) return HitCode::Left;
        if (middleRow && right) return HitCode::Right;
        if (bottom && left) return HitCode::BottomLeft;
        if (bottom && middleColumn) return HitCode::Bottom;
        if (bottom && right) return HitCode::BottomRight;
    }
    // A point in both middles falls through to here; in a window that is not resizable, every
    // point does.
    return captionRect.contains(x, y) ? HitCode::Caption : HitCode::Client;
}

Qt::Edges resizeEdges(HitCode code)
{
    switch (code) {
    case HitCode::Left: return Qt::LeftEdge;
    case HitCode::Right: return Qt::RightEdge;
    case HitCode::Top: return Qt::TopEdge;
    case HitCode::TopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case HitCode::TopRight: return Qt::TopEdge | Qt::RightEdge;
    case HitCode::Bottom: return Qt::BottomEdge;
    case HitCode::BottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case HitCode::BottomRight: return Qt::BottomEdge | Qt::RightEdge;
    case HitCode::Client:
    case HitCode::Caption: break;
    }
    return {};
}

} // namespace vorn::core
