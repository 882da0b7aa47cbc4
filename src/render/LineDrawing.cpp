// Line drawing from real coordinates.

#include "render/LineDrawing.h"

#include <algorithm>
#include <cmath>

namespace {

// A NaN compares false and so does not fit.
bool Fits(double v) { return std::fabs(v) <= LineCoordinateLimit; }

} // namespace

bool ClipSegment(QPointF& a, QPointF& b, const QRectF& area)
{
    // t0 and t1 bound the part of a-b still kept, as fractions of its length; each edge can only
    // narrow them.
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so it is either wholly outside it or not cut by
        // it; lying on the edge counts as inside.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        // Negative p means the segment enters across this edge. From x = -10 to 10 with left = 0,
        // p = -20 and q = -10, so t0 becomes 0.5.
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // Both ends are computed from the old start, which the next line overwrites.
    const QPointF from = a;
    a = QPointF(from.x() + t0 * dx, from.y() + t0 * dy);
    b = QPointF(from.x() + t1 * dx, from.y() + t1 * dy);
    return true;
}

void DrawLineF(QPainter& painter, double x1, double y1, double x2, double y2)
{
    if (!(Fits(x1) && Fits(y1) && Fits(x2) && Fits(y2))) {
        QPointF a(x1, y1), b(x2, y2);
        constexpr double L = LineCoordinateLimit;
        if (!ClipSegment(a, b, QRectF(-L, -L, 2 * L, 2 * L)))
            return;
        x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    }
    painter.drawLine(int(x1), int(y1), int(x2), int(y2));
}
