// A drawing window looking at the drawing as an elevation or the plan: its
// picture, its own pan and zoom, and the Place tool's clicks there.

#include "view/CPlintharView.h"

#include "edit/ClickSelection.h"
#include "render/OrthoFace.h"
#include "render/OrthoPick.h"
#include "render/OrthoView.h"
#include "render/PaintReport.h"
#include "render/SceneBands.h"
#include "render/ViewZoom.h"
#include "view/OrthoSelectionOverlay.h"
#include "view/Tool.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// At Actual Size one drawing unit (4 mm) is one pixel.
constexpr double PixelsPerMmAtActualSize = 0.25;
// The room Fit Drawing leaves about the drawing, as --render leaves it.
constexpr int FitMargin = 20;
// A drag longer than this either way pans, as in the planometric view.
constexpr int PanDragPixels = 20;
// How far a pan key moves the picture, as it shifts the planometric view.
constexpr double PanKeyPixels = 20;

OrthoScene SceneOf(const DrawingState& drawing, const SharedSettings& settings, OrthoKind kind, OrthoFrame frame)
{
    const SlotRange shown = OrthoSlots(drawing.Layers(), drawing.ViewMode, settings.ActiveLayer());
    return {drawing.Layers(), drawing.TheBrickTypes, shown, kind, frame, 1};
}

OrthoExtent ExtentOf(const DrawingState& drawing, const SharedSettings& settings, OrthoKind kind)
{
    const SlotRange shown = OrthoSlots(drawing.Layers(), drawing.ViewMode, settings.ActiveLayer());
    return OrthoDrawingExtent(drawing.Layers(), drawing.TheBrickTypes, shown, kind);
}

} // namespace

void CPlintharView::SetOrthographic(std::optional<OrthoKind> kind)
{
    if (kind == Ortho)
        return;
    // A gesture begun in one view means nothing in another.
    CurrentTool().PutDown();
    CurrentTool().TakeUp();
    OrthoPicking = false;
    Ortho = kind;
    if (Ortho)
        OrthoPan = CentredOrthoFrame(ExtentOf(Drawing, Shared, *Ortho), size(), PixelsPerMmAtActualSize * Zoom).Offset;
    OverlayPending = false;
    RequestRedraw();
}

OrthoFrame CPlintharView::CurrentOrthoFrame() const { return {PixelsPerMmAtActualSize * Zoom, OrthoPan}; }

void CPlintharView::PanOrtho(QPointF by)
{
    if (!Ortho || by.isNull())
        return;
    OrthoPan += by;
    RequestRedraw();
}

bool CPlintharView::FitOrthoToWindow()
{
    if (!Ortho)
        return true;
    const OrthoExtent extent = ExtentOf(Drawing, Shared, *Ortho);
    bool whole = true;
    double step = Zoom;
    if (!extent.Empty) {
        const double fits = FitOrthoFrame(extent, size(), FitMargin).Scale / PixelsPerMmAtActualSize;
        step = ZoomSteps().front();
        whole = step <= fits;
        for (double allowed : ZoomSteps())
            if (allowed <= fits)
                step = allowed;
    }
    SetZoomFactor(step);
    OrthoPan = CentredOrthoFrame(extent, size(), PixelsPerMmAtActualSize * Zoom).Offset;
    RequestRedraw();
    return whole;
}

std::optional<BrickHit> CPlintharView::OrthoBrickUnderPointer(QPointF pointer) const
{
    if (!Ortho)
        return std::nullopt;
    const QPoint pixel(int(std::floor(pointer.x())), int(std::floor(pointer.y())));
    return OrthoBrickAt(SceneOf(Drawing, Shared, *Ortho, CurrentOrthoFrame()), pixel);
}

PaintReport CPlintharView::PaintOrthoBuffer()
{
    {
        const QScopedValueRollback painting(Painting, true);
        FitToScreen();
        // Painted in the screen's device pixels, so that the outlines are
        // one device pixel wide on any screen, as the planometric hairlines are.
        const qreal ratio = BackBuffer.devicePixelRatio();
        OrthoFrame frame = CurrentOrthoFrame();
        frame.Scale *= ratio;
        frame.Offset *= ratio;
        BackBuffer.setDevicePixelRatio(1.0);
        PaintOrthoImage(BackBuffer, SceneOf(Drawing, Shared, *Ortho, frame), PaintThreadCount());
        BackBuffer.setDevicePixelRatio(ratio);
        // The buffer no longer holds the planometric picture: its next paint is whole.
        Repaint.Forget();
    }
    ++ScenePaints;
    Pending = 0;
    SelectionStale = false;
    emit SelectionMayHaveChanged();
    return {};
}

const QImage& CPlintharView::WithOrthoOverlays()
{
    // The tools' overlays and the group's planometric frames mean nothing here.
    const std::vector<QRect> frames =
        OrthoSelectionFrames(SceneOf(Drawing, Shared, *Ortho, CurrentOrthoFrame()), ChosenBricks);
    if (frames.empty())
        return BackBuffer;
    // Over a copy: the picture stays what the renderer paints.
    if (Overlaid.size() != BackBuffer.size() || Overlaid.format() != BackBuffer.format())
        Overlaid = QImage(BackBuffer.size(), BackBuffer.format());
    Overlaid.setDevicePixelRatio(BackBuffer.devicePixelRatio());
    std::memcpy(Overlaid.bits(), BackBuffer.constBits(), std::size_t(BackBuffer.sizeInBytes()));
    PaintOrthoFrames(Overlaid, frames);
    return Overlaid;
}

void CPlintharView::OrthoPress(const QMouseEvent& event)
{
    // Only the Place tool's click and drag mean something here; the other
    // tools work on the planometric view's places.
    if (CurrentToolKind() != ToolKind::Place || event.button() != Qt::LeftButton)
        return;
    OrthoPressPoint = event.position().toPoint();
    OrthoPicking = event.modifiers().testFlag(Qt::ControlModifier);
    if (!OrthoPicking)
        return;
    if (const std::optional<BrickHit> hit = OrthoBrickUnderPointer(event.position()))
        SelectPickedBrick(Drawing, Shared, hit->Slot, hit->Index);
    else
        SelectNoBrick(Drawing, Shared);
}

void CPlintharView::OrthoRelease(const QMouseEvent& event)
{
    if (CurrentToolKind() != ToolKind::Place || event.button() != Qt::LeftButton)
        return;
    if (std::exchange(OrthoPicking, false))
        return;
    // A click lays nothing: a face plane has no depth to lay a brick at.
    const QPoint moved = event.position().toPoint() - OrthoPressPoint;
    const int dx = std::abs(moved.x()) > PanDragPixels ? moved.x() : 0;
    const int dy = std::abs(moved.y()) > PanDragPixels ? moved.y() : 0;
    PanOrtho(QPointF(dx, dy));
}

bool CPlintharView::OrthoKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_F7: PanOrtho({0, -PanKeyPixels}); return true;
    case Qt::Key_F8: PanOrtho({0, PanKeyPixels}); return true;
    case Qt::Key_F11: PanOrtho({-PanKeyPixels, 0}); return true;
    case Qt::Key_F12: PanOrtho({PanKeyPixels, 0}); return true;
    default: return false;
    }
}
