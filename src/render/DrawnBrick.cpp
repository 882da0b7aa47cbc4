// The silhouette and the pixel box of a brick's drawn faces.

#include "render/DrawnBrick.h"

#include "render/FaceGeometry.h"
#include "render/Projection.h"
#include "render/StyleIndex.h"

#include "model/PlacedBrick.h"

#include <algorithm>

namespace {

std::int64_t Cross(QPoint o, QPoint a, QPoint b)
{
    return std::int64_t(a.x() - o.x()) * (b.y() - o.y()) - std::int64_t(a.y() - o.y()) * (b.x() - o.x());
}

} // namespace

std::optional<DrawnBrick> DrawBrickShape(const PlacedBrick& brick, QPointF origin, const StyleIndex& styles,
                                         QSize clientSize, const ViewZoom& zoom, bool outline)
{
    const QPointF anchor = BrickAnchor(origin.x(), origin.y(), brick.X, brick.Y);
    if (!AnchorInClient(zoom.ToScreen(anchor), clientSize.width(), clientSize.height()))
        return std::nullopt;
    const BrickStyle* style = styles.Find(brick.StyleId);
    if (!style)
        return std::nullopt;
    const QPoint at(int(anchor.x()), int(anchor.y()));
    const BoxExtents box = BrickExtents(*style, brick.Rotation);
    // The corners the face painters draw: every corner of the box but the
    // one behind, under the top.
    std::array<QPoint, 7> points;
    std::size_t n = 0;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            for (int sz : {-1, 1})
                if (sx > 0 || sy > 0 || sz > 0)
                    points[n++] = BoxCorner(at, box, sx, sy, sz);

    DrawnBrick drawn;
    int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (QPoint p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    drawn.Box = QRect(QPoint(left, top), QPoint(right, bottom));
    if (!outline)
        return drawn;

    // The convex hull (monotone chain): the three faces of a box meet in a hexagon.
    std::sort(points.begin(), points.end(),
              [](QPoint a, QPoint b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    std::array<QPoint, 16> hull;
    int k = 0;
    for (QPoint p : points) {
        while (k >= 2 && Cross(hull[std::size_t(k - 2)], hull[std::size_t(k - 1)], p) <= 0)
            --k;
        hull[std::size_t(k++)] = p;
    }
    for (int i = int(points.size()) - 2, lower = k + 1; i >= 0; --i) {
        const QPoint p = points[std::size_t(i)];
        while (k >= lower && Cross(hull[std::size_t(k - 2)], hull[std::size_t(k - 1)], p) <= 0)
            --k;
        hull[std::size_t(k++)] = p;
    }
    // The last point repeats the first; a flat brick may give fewer corners.
    const int corners = std::clamp(k - 1, 1, int(drawn.Outline.size()));
    std::copy_n(hull.begin(), corners, drawn.Outline.begin());
    drawn.Corners = corners;
    return drawn;
}
