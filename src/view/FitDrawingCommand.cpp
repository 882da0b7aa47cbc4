// Fit Drawing: zoom and centre, as one paint.

#include "view/FitDrawingCommand.h"

#include "model/SharedSettings.h"
#include "render/ZoomFit.h"
#include "view/CPlintharView.h"

#include <algorithm>
#include <cstdint>

// Fits an elevation or the plan through the view itself, and the planometric picture by moving the
// shared display offsets before setting the zoom; both paths give the same status text when the
// drawing cannot be shown whole.
QString DrawingTooLargeText()
{
    return QStringLiteral("The drawing is larger than the window can show whole, even at 1/16");
}

void FitDrawingToWindow(CPlintharView& view)
{
    if (view.Orthographic()) {
        if (!view.FitOrthoToWindow())
            emit view.StatusText(DrawingTooLargeText());
        return;
    }
    const DrawingFit fit = CentredFit(view.State(), view.Settings(), view.size());
    SharedSettings& settings = view.Settings();
    // No further than the command line's --offset reaches.
    auto moved = [](std::int32_t offset, int by) {
        // Summing in 64 bits keeps the addition from overflowing before the clamp: 999999990 moved
        // by 25 gives 1000000015, which is held at 1000000000.
        return std::int32_t(std::clamp<std::int64_t>(std::int64_t(offset) + by, -1000000000, 1000000000));
    };
    if (!fit.OffsetMove.isNull()) {
        settings.SetDisplayOffsetX(moved(settings.DisplayOffsetX(), fit.OffsetMove.x()));
        settings.SetDisplayOffsetY(moved(settings.DisplayOffsetY(), fit.OffsetMove.y()));
        // Needed when the zoom already fits, because SetZoomFactor then asks for no repaint.
        view.RequestRedraw();
    }
    view.SetZoomFactor(fit.Step);
    if (!fit.Whole)
        emit view.StatusText(DrawingTooLargeText());
}
