// The picture --render paints for an elevation or the plan.

#include "cli/OrthoPicture.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "render/OrthoView.h"

#include <QPainter>

QImage PaintOrthoPicture(const CommandLineOptions& options, const DrawingState& view,
                         const SharedSettings& settings)
{
    const OrthoKind kind = options.View.value_or(OrthoKind::Front);
    const SlotRange shown = OrthoSlots(view.ViewMode, settings.ActiveLayer());
    const OrthoExtent extent = OrthoDrawingExtent(view.Layers(), view.TheBrickTypes, shown, kind);
    const OrthoFrame frame = options.ScaleDenominator
                                 ? CentredOrthoFrame(extent, options.Size, PixelsPerMmAtScale(*options.ScaleDenominator))
                                 : FitOrthoFrame(extent, options.Size, OrthoFitMargin);
    QImage image(options.Size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    PaintOrthoView(painter, options.Size, {view.Layers(), view.TheBrickTypes, shown, kind, frame});
    return image;
}
