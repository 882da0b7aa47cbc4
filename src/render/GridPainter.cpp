// The placement grid.

#include "render/GridPainter.h"

#include "render/LineDrawing.h"

#include <algorithm>
#include <cmath>

namespace {

// Lines this far outside the bounds are still drawn, so that culling never
// takes a pixel away from the edge.
constexpr double CullMargin = 2.0;

struct Span {
    double lo, hi;
};

// The x span over the bounds' rows of a 45-degree line from (px, py) to the
// bottom edge: x = c + slope * y.
Span XSpanInBounds(double px, double py, double slope, double bottom, const QRect& bounds)
{
    const double c = px - slope * py;
    const double ylo = std::max(py, double(bounds.top()) - CullMargin);
    const double yhi = std::min(bottom, double(bounds.bottom()) + 1 + CullMargin);
    const double a = c + slope * ylo;
    const double b = c + slope * yhi;
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

float GridStep(std::int32_t gridWidth)
{
    const std::int64_t halfSquare = std::int64_t(gridWidth) * gridWidth / 2;
    return float(std::sqrt(double(halfSquare)) * 0.25);
}

float PrintedGridStep(std::int32_t gridWidth, int dpi)
{
    const std::int64_t halfSquare = std::int64_t(gridWidth) * gridWidth / 2;
    return float(std::sqrt(double(halfSquare)) * 0.25 * dpi / 200.0);
}

bool GridDrawable(std::int32_t gridWidth, float step)
{
    return gridWidth >= 1 && step > 0 && std::isfinite(step);
}

std::vector<QLineF> GridLines(double x, double y, float step, const QRect& bounds, double leftEdge)
{
    std::vector<QLineF> lines;
    if (!(step > 0) || !std::isfinite(step))
        return lines;
    const double bottom = double(bounds.y()) + bounds.height();
    const double left = double(bounds.left()) - CullMargin;
    const double right = double(bounds.right()) + 1 + CullMargin;

    // slope +1: lines of constant Y, down to the right; -1: constant X, down to the left.
    for (double slope : {+1.0, -1.0}) {
        float offset = 0.0f;
        for (;;) {
            const float next = offset + step;
            // Once the float sum stops growing the loop would never end.
            if (!(next > offset))
                break;
            offset = next;
            const double px = x - slope * double(offset);
            const double py = y + double(offset);
            if (py >= bottom || px < leftEdge)
                break;
            const Span span = XSpanInBounds(px, py, slope, bottom, bounds);
            // Each later line lies further to the left (constant Y) or to the
            // right (constant X); once one has left the bounds, all have.
            if (slope > 0 ? span.hi < left : span.lo > right)
                break;
            if (span.hi < left || span.lo > right)
                continue;
            lines.emplace_back(px, py, px + slope * (bottom - py), bottom);
        }
    }
    return lines;
}

void PaintGrid(QPainter& painter, const QPen& pen, double x, double y, std::int32_t gridWidth,
               float step, const QRect& bounds, double leftEdge)
{
    if (!GridDrawable(gridWidth, step))
        return;
    const std::vector<QLineF> lines = GridLines(x, y, step, bounds, leftEdge);
    const QPen before = painter.pen();
    painter.setPen(pen);
    for (const QLineF& line : lines)
        DrawLineF(painter, line.x1(), line.y1(), line.x2(), line.y2());
    painter.setPen(before);
}
