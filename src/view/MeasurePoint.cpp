// The Measure tool's points: brick corners as drawn, the grid, the pointer.

#include "view/MeasurePoint.h"

#include "edit/MousePlacement.h"
#include "model/DrawingState.h"
#include "model/Planometric.h"
#include "model/SharedSettings.h"
#include "render/BrickIndex.h"
#include "render/FaceGeometry.h"
#include "render/Projection.h"
#include "render/StyleIndex.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Drawing units are 4 mm.
constexpr double MmPerUnit = 4.0;

// Finds where the origin of layer `slot` falls in the scene, display offset included. The
// functions below add it when going to the window and take it off when coming back, so both ways
// must use the same slot.
QPointF OriginOf(const MeasureScene& scene, int slot)
{
    const ScenePoint origin = LayerOrigin(scene.Drawing.Layers(), scene.Settings.DisplayOffsetX(),
                                          scene.Settings.DisplayOffsetY(), slot);
    return QPointF(double(origin.x), double(origin.y));
}

// The candidates round the pointer: those the index files near it, or every brick.
std::vector<std::uint32_t> BricksNear(const MeasureScene& scene, const DrawingLayer& layer, int slot,
                                      QPointF window, double reach, QPointF origin)
{
    std::vector<std::uint32_t> near;
    // An index not ready for this slot with this many bricks is passed over. It only narrows the
    // search: the caller measures each candidate itself.
    if (scene.Index && scene.Index->Ready(slot, layer.Bricks.size())) {
        // The square reaches one pixel beyond `reach` on each side: with the pointer at 100 and a
        // reach of 8 it runs from 91 to 109.
        const QRectF around(window.x() - reach - 1, window.y() - reach - 1, 2 * reach + 2, 2 * reach + 2);
        // The index is asked in scene units relative to the layer's origin, hence the shift by
        // -origin.
        const QRectF area = scene.Zoom.ToScene(around).translated(-origin);
        scene.Index->Slot(slot).Collect({area}, true, near);
        return near;
    }
    near.resize(layer.Bricks.size());
    for (std::size_t i = 0; i < near.size(); ++i)
        near[i] = std::uint32_t(i);
    return near;
}

} // namespace

std::optional<MeasurePoint> NearestBrickCorner(const MeasureScene& scene, int slot, QPointF window, double reach)
{
    const DrawingLayer* layer = scene.Drawing.Layers().Slot(slot);
    if (!layer)
        return std::nullopt;
    const QPointF origin = OriginOf(scene, slot);
    const StyleIndex styles(scene.Drawing.TheBrickTypes);
    std::optional<MeasurePoint> best;
    // Starting at `reach` makes the limit and the best distance so far one test.
    double bestDistance = reach;
    for (std::uint32_t i : BricksNear(scene, *layer, slot, window, reach, origin)) {
        const PlacedBrick& brick = layer->Bricks[i];
        const QPointF anchor = BrickAnchor(origin.x(), origin.y(), brick.X, brick.Y);
        // Only the bricks the window paints.
        if (!AnchorInClient(scene.Zoom.ToScreen(anchor), scene.ClientSize.width(), scene.ClientSize.height()))
            continue;
        // A brick whose style is not in the list has no extents, and so no corners to offer.
        const BrickStyle* style = styles.Find(brick.StyleId);
        if (!style)
            continue;
        const QPoint at(int(anchor.x()), int(anchor.y()));
        const BoxExtents box = BrickExtents(*style, brick.Rotation);
        // The corners the faces are drawn through: all but the one hidden behind.
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                for (int sz : {-1, 1}) {
                    // Eight sign combinations less this one leave seven corners.
                    if (sx < 0 && sy < 0 && sz < 0)
                        continue;
                    const QPointF drawn = scene.Zoom.ToScreen(QPointF(BoxCorner(at, box, sx, sy, sz)));
                    const double distance = std::hypot(drawn.x() - window.x(), drawn.y() - window.y());
                    // A corner exactly at `reach` is taken if there is none yet, and of two
                    // equally near the first stays. With a reach of 8, distances 8, 8, 5 take the
                    // first, skip the second and take the third.
                    if (distance > bestDistance || (best && distance == bestDistance))
                        continue;
                    bestDistance = distance;
                    // Worked out from the brick's own units and not from the drawn pixel, so zoom
                    // and rounding do not enter: X 100 with hx 30 on the + side gives (100 + 30) *
                    // 4 = 520 mm.
                    best = MeasurePoint{(brick.X + sx * box.hx) * MmPerUnit, (brick.Y + sy * box.hy) * MmPerUnit,
                                        sz * box.hz * MmPerUnit, slot, true};
                }
    }
    return best;
}

MeasurePoint MeasurePointUnder(const MeasureScene& scene, int slot, QPointF window)
{
    if (std::optional<MeasurePoint> corner = NearestBrickCorner(scene, slot, window))
        return *corner;
    // The projection's inverse on the layer's plane, as the window's own.
    const QPointF at = scene.Zoom.ToScene(window) - OriginOf(scene, slot);
    // Undoes WindowPointOf, where across is (x - y) / √2 and down is (x + y) / √2. For x 300, y
    // 100 these are 141.4 and 282.8; their sum over √2 gives 300 again, their difference 100.
    double x = (at.x() + at.y()) / std::sqrt(2.0);
    double y = (at.y() - at.x()) / std::sqrt(2.0);
    const double step = SnapStep(scene.Settings.GridWidth());
    if (scene.Settings.SnapToGrid() && step > 0) {
        // Where a click there lays a brick: the step's multiple, to a float,
        // truncated to the drawing unit.
        constexpr double limit = 2147483520.0 / MmPerUnit;
        // Truncation goes toward zero on both sides of the origin: with a step of 25, 60 becomes
        // 50 and -60 becomes -50. The clamp keeps the value in mm within 32 bits.
        x = std::trunc(std::clamp(double(float(std::trunc(x / step) * step)), -limit, limit));
        y = std::trunc(std::clamp(double(float(std::trunc(y / step) * step)), -limit, limit));
    }
    return MeasurePoint{x * MmPerUnit, y * MmPerUnit, 0, slot, false};
}

QPointF WindowPointOf(const MeasureScene& scene, const MeasurePoint& point)
{
    const QPointF origin = OriginOf(scene, point.Slot);
    const double x = point.X / MmPerUnit;
    const double y = point.Y / MmPerUnit;
    // Window y grows downward, so a lift is subtracted: 40 mm draws the point 10 units higher,
    // before zoom.
    const QPointF at(origin.x() + (x - y) / std::sqrt(2.0),
                     origin.y() + (x + y) / std::sqrt(2.0) - point.Lift / MmPerUnit);
    return scene.Zoom.ToScreen(at);
}

double HeightOf(const DrawingState& drawing, const MeasurePoint& point)
{
    // The layer's base is in drawing units and the lift already in mm: a base of 15 and a lift of
    // -40 give 60 - 40 = 20 mm.
    return double(drawing.Layers().BaseOf(point.Slot)) * MmPerUnit + point.Lift;
}
