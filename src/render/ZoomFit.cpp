// Fit Drawing's choice of zoom step, and the move of the display that centres the drawing.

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
#include <cmath>
#include <limits>
#include <ranges>

namespace {

// What the shown bricks cover, relative to the display origin, in unzoomed pixels.
struct Extent {
    // Starting inside out lets the first Add set all four sides; until then Left exceeds Right,
    // which is what Empty tests.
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

// Where the display offsets put the display origin.
QPointF OriginAt(const Layer& layers, QPoint offsets)
{
    const ScenePoint origin = LayerOrigin(layers, offsets.x(), offsets.y(), 0);
    return {double(origin.x), double(origin.y)};
}

// The extent of the shown bricks, relative to the display origin, with the
// display offsets at `offsets`: the rounding of each brick's place depends on
// where the display puts it.
Extent ShownExtent(const DrawingState& view, const SharedSettings& settings, QPoint offsets)
{
    Extent extent;
    const QPointF origin = OriginAt(view.Layers(), offsets);
    const ActiveLayerSteps active = ActiveLayerOfScene(view.Layers(), settings.ActiveLayer(), view.ViewMode);
    const SlotRange range = ViewModeSlots(view.ViewMode, active.Layers);
    const StyleIndex styles(view.TheBrickTypes);
    for (int slot = range.First; slot <= range.Last; ++slot) {
        const DrawingLayer* layer = view.Layers().Slot(slot);
        if (!layer)
            continue;
        const ScenePoint layerOrigin = LayerOrigin(view.Layers(), offsets.x(), offsets.y(), slot);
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
    // The last pixel inside is width - 1. With width 800, origin x 400 and an extent from -50 to
    // 100, step 3 spans 250 to 700 and fits; step 4 reaches 800, past 799, and does not.
    const double right = client.width() - 1;
    const double bottom = client.height() - 1;
    return origin.x() + factor * extent.Left >= 0 && origin.x() + factor * extent.Right <= right &&
           origin.y() + factor * extent.Top >= 0 && origin.y() + factor * extent.Bottom <= bottom;
}

QPoint DisplayOffsets(const SharedSettings& settings)
{
    return {settings.DisplayOffsetX(), settings.DisplayOffsetY()};
}

// The display offsets that put the middle of `extent` at the middle of
// `client` at `step`.
QPoint CentredOffsets(const Layer& layers, const Extent& extent, double step, QSize client)
{
    // The middle of the window in the terms of Shows: its first and last pixels.
    const QPointF middle((client.width() - 1) / 2.0, (client.height() - 1) / 2.0);
    const QPointF extentMiddle((extent.Left + extent.Right) / 2, (extent.Top + extent.Bottom) / 2);
    // The display origin moves with the offsets, pixel for pixel, whatever the zoom.
    const QPointF by = middle - extentMiddle * step - OriginAt(layers, QPoint());
    // In whole pixels, as far as the command line's --offset reaches.
    auto whole = [](double v) { return int(std::clamp(std::round(v), -1e9, 1e9)); };
    return {whole(by.x()), whole(by.y())};
}

} // namespace

double FitZoomStep(const DrawingState& view, const SharedSettings& settings, QSize client)
{
    const QPoint offsets = DisplayOffsets(settings);
    const QPointF origin = OriginAt(view.Layers(), offsets);
    const Extent extent = ShownExtent(view, settings, offsets);
    if (extent.Empty())
        return 1.0;
    const std::span<const double> steps = ZoomSteps();
    for (double step : steps | std::views::reverse)
        if (Shows(extent, step, origin, client))
            return step;
    return steps.front();
}

DrawingFit CentredFit(const DrawingState& view, const SharedSettings& settings, QSize client)
{
    const QPoint offsets = DisplayOffsets(settings);
    const Extent extent = ShownExtent(view, settings, offsets);
    if (extent.Empty())
        return {};
    const std::span<const double> steps = ZoomSteps();
    DrawingFit fit{steps.front(), {}, false};
    for (double step : steps | std::views::reverse) {
        const QPoint centred = CentredOffsets(view.Layers(), extent, step, client);
        if (Shows(extent, step, OriginAt(view.Layers(), centred), client)) {
            fit = {step, {}, true};
            break;
        }
    }
    // Once there, a brick's place may round a pixel the other way: centred
    // again from where the first move puts the drawing.
    QPoint centred = CentredOffsets(view.Layers(), extent, fit.Step, client);
    for (int pass = 0; pass < 2; ++pass)
        centred = CentredOffsets(view.Layers(), ShownExtent(view, settings, centred), fit.Step, client);
    fit.OffsetMove = centred - offsets;
    return fit;
}
