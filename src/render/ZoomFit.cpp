// Fit Drawing's choice of zoom step.

#include "render/ZoomFit.h"

#include "render/FaceGeometry.h"
#include "render/Projection.h"
#include "render/StyleIndex.h"
#include "render/ViewZoom.h"

#include "model/ActiveLayer.h"
#include "model/DrawingState.h"
#include "model/Planometric.h"
#include "model/SharedSettings.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace {

// What the shown bricks cover, relative to the display origin, in unzoomed pixels.
struct Extent {
    double Left = std::numeric_limits<double>::infinity();
    double Top = std::numeric_limits<double>::infinity();
    double Right = -std::numeric_limits<double>::infinity();
    double Bottom = -std::numeric_limits<double>::infinity();

    bool Empty() const { return Left > Right; }
    void Add(double x, double y)
    {
        Left = std::min(Left, x);
        Right = std::max(Right, x);
        Top = std::min(Top, y);
        Bottom = std::max(Bottom, y);
    }
};

Extent ShownExtent(const DrawingState& view, const SharedSettings& settings, QPointF origin)
{
    Extent extent;
    const ActiveLayerSteps active = ActiveLayerOfScene(view.Layers(), settings.ActiveLayer(), view.ViewMode);
    const SlotRange range = ViewModeSlots(view.ViewMode, active.Layers);
    const StyleIndex styles(view.TheBrickTypes);
    for (int slot = range.First; slot <= range.Last; ++slot) {
        const DrawingLayer* layer = view.Layers().Slot(slot);
        if (!layer)
            continue;
        const ScenePoint layerOrigin =
            LayerOrigin(view.Layers(), settings.DisplayOffsetX(), settings.DisplayOffsetY(), slot);
        for (const PlacedBrick& brick : layer->Bricks) {
            const BrickStyle* style = styles.Find(brick.StyleId);
            if (!style)
                continue;
            const QPointF anchor = BrickAnchor(double(layerOrigin.x), double(layerOrigin.y), brick.X, brick.Y);
            const QPoint at(TruncateToInt(anchor.x()), TruncateToInt(anchor.y()));
            const BoxExtents box = BrickExtents(*style, brick.Rotation);
            extent.Add(anchor.x() - origin.x(), anchor.y() - origin.y());
            for (int sx : {-1, 1})
                for (int sy : {-1, 1})
                    for (int sz : {-1, 1}) {
                        const QPoint corner = BoxCorner(at, box, sx, sy, sz);
                        extent.Add(corner.x() - origin.x(), corner.y() - origin.y());
                    }
        }
    }
    return extent;
}

bool Shows(const Extent& extent, double factor, QPointF origin, QSize client)
{
    const double right = client.width() - 1;
    const double bottom = client.height() - 1;
    return origin.x() + factor * extent.Left >= 0 && origin.x() + factor * extent.Right <= right &&
           origin.y() + factor * extent.Top >= 0 && origin.y() + factor * extent.Bottom <= bottom;
}

} // namespace

double FitZoomStep(const DrawingState& view, const SharedSettings& settings, QSize client)
{
    const QPointF origin = ZoomAboutDisplayOrigin(1.0, view.Layers(), settings).Origin();
    const Extent extent = ShownExtent(view, settings, origin);
    if (extent.Empty())
        return 1.0;
    const std::span<const double> steps = ZoomSteps();
    for (double step : steps | std::views::reverse)
        if (Shows(extent, step, origin, client))
            return step;
    return steps.front();
}
