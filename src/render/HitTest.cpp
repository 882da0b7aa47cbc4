// Finding the brick under a point by walking the scene's painting order backwards.

#include "render/HitTest.h"

#include "render/BrickIndex.h"
#include "render/FaceGeometry.h"
#include "render/Projection.h"
#include "render/StyleIndex.h"

#include "model/ActiveLayer.h"
#include "model/DrawingState.h"
#include "model/Planometric.h"
#include "model/SharedSettings.h"

#include <cmath>

namespace {

bool OnSegment(QPointF p, QPointF a, QPointF b)
{
    // Exact for the integer corners of any face that reaches into a window.
    const double cross = (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    return cross == 0 && p.x() >= std::min(a.x(), b.x()) && p.x() <= std::max(a.x(), b.x()) &&
           p.y() >= std::min(a.y(), b.y()) && p.y() <= std::max(a.y(), b.y());
}

// Cheap test before the faces are built: the box's faces lie within this
// reach of the anchor (one pixel more for the truncation of the corners).
bool WithinReach(QPoint anchor, const BoxExtents& box, QPointF point)
{
    const double across = ProjectionC * (std::fabs(box.hx) + std::fabs(box.hy)) + 1.0;
    const double down = across + std::fabs(box.hz);
    return std::fabs(point.x() - anchor.x()) <= across && std::fabs(point.y() - anchor.y()) <= down;
}

bool BrickHolds(const PlacedBrick& brick, const BrickStyle& style, QPoint anchor, QPointF point)
{
    const BoxExtents box = BrickExtents(style, brick.Rotation);
    if (!WithinReach(anchor, box, point))
        return false;
    // The colours play no part, so the selection flag is left out.
    return FaceHolds(FaceYGeometry(box, brick.Rotation, anchor, 0), point) ||
           FaceHolds(FaceUpGeometry(box, brick.Rotation, anchor, 0), point) ||
           FaceHolds(FaceXGeometry(box, brick.Rotation, anchor, 0), point);
}

} // namespace

bool FaceHolds(const FaceGeometry& face, QPointF point)
{
    const auto& c = face.Corners;
    bool inside = false;
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        const QPointF a = c[j], b = c[i];
        if (OnSegment(point, a, b))
            return true;
        // Odd-even, as the fill is drawn.
        if ((a.y() > point.y()) != (b.y() > point.y())) {
            const double x = a.x() + (point.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            if (point.x() < x)
                inside = !inside;
        }
    }
    return inside;
}

std::optional<BrickHit> TopmostBrickAt(const DrawingState& view, const SharedSettings& settings,
                                       QSize clientSize, QPointF point, const BrickIndex* index,
                                       const ViewZoom& zoom)
{
    const Layer& layers = view.Layers();
    // The slots as the next paint walks them, from the value it will see.
    const ActiveLayerSteps active = ActiveLayerOfScene(layers, settings.ActiveLayer(), view.ViewMode);
    const SlotRange shown = ViewModeSlots(view.ViewMode, active.Layers);
    const StyleIndex styles(view.TheBrickTypes);
    // Higher slots are painted over lower ones, later bricks over earlier ones.
    for (int slot = shown.Last; slot >= shown.First; --slot) {
        const DrawingLayer* layer = layers.Slot(slot);
        if (!layer)
            continue;
        const ScenePoint origin = LayerOrigin(layers, settings.DisplayOffsetX(), settings.DisplayOffsetY(), slot);
        auto holds = [&](std::size_t i) {
            const PlacedBrick& brick = layer->Bricks[i];
            const QPointF anchor = BrickAnchor(double(origin.x), double(origin.y), brick.X, brick.Y);
            if (!AnchorInClient(zoom.ToScreen(anchor), clientSize.width(), clientSize.height()))
                return false;
            const BrickStyle* style = styles.Find(brick.StyleId);
            return style && BrickHolds(brick, *style, QPoint(int(anchor.x()), int(anchor.y())), point);
        };
        if (index && index->Ready(slot, layer->Bricks.size())) {
            // Only bricks whose box may reach the point can hold it; a pixel
            // more each way, as the paint asks.
            const QRectF near(point.x() - 1, point.y() - 1, 2, 2);
            std::vector<std::uint32_t> candidates;
            index->Slot(slot).Collect({near.translated(-double(origin.x), -double(origin.y))}, true, candidates);
            for (auto i = candidates.rbegin(); i != candidates.rend(); ++i)
                if (holds(*i))
                    return BrickHit{slot, *i};
            continue;
        }
        for (std::size_t i = layer->Bricks.size(); i-- > 0;)
            if (holds(i))
                return BrickHit{slot, i};
    }
    return std::nullopt;
}
