#pragma once
// Where a point of the frameless window lies: in its resize band (edges and
// corners), in its caption strip (drags the window) or in the client area.
// The codes are the system's non-client hit codes.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

namespace vorn::core {

enum class HitCode {
    Client = 1,
    Caption = 2,
    Left = 10,
    Right = 11,
    Top = 12,
    TopLeft = 13,
    TopRight = 14,
    Bottom = 15,
    BottomLeft = 16,
    BottomRight = 17,
};

// The first matching band of the border (only while resizable), else the
// caption when captionRect holds the point, else the client area.
HitCode windowHitTest(QPoint point, QSize windowSize, int borderWidth, bool resizable, const QRect& captionRect);

// The window edges a resize from that band moves; none for caption and client.
Qt::Edges resizeEdges(HitCode code);

} // namespace vorn::core
