// Line drawing from real coordinates.

#include "render/LineDrawing.h"

#include <algorithm>
#include <cmath>

namespace {

bool Fits(double v) { return std::fabs(v) <= LineCoordinateLimit; }

// Liang-Barsky: cuts the segment to the square of LineCoordinateLimit;
// false when nothing of it lies inside.
bool ClipToLimit(double& x1, double& y1, double& x2, double& y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    // One entry per side: left, right, top, bottom. The point at t is inside a side while t * p <=
    // q, so a negative p marks where the line enters and a positive p where it leaves. From (0, 0)
    // to (2097152, 0) the right side gives t1 = 0.5, so the line ends at x = 1048576.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + LineCoordinateLimit, LineCoordinateLimit - x1, y1 + LineCoordinateLimit,
                         LineCoordinateLimit - y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: no t can bring it in, and the division would be by zero.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double ox = x1;
    const double oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

} // namespace

void DrawLineF(QPainter& painter, double x1, double y1, double x2, double y2)
{
    if (!(Fits(x1) && Fits(y1) && Fits(x2) && Fits(y2)) && !ClipToLimit(x1, y1, x2, y2))
        return;
    painter.drawLine(int(x1), int(y1), int(x2), int(y2));
}
