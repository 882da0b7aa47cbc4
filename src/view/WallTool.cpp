// The Wall tool's clicks, keys and overlay.

#include "view/WallTool.h"

#include "edit/BondGeometry.h"
#include "edit/MousePlacement.h"
#include "model/Planometric.h"
#include "model/SharedSettings.h"
#include "view/CPlintharView.h"
#include "view/PointerLabel.h"
#include "view/ViewDialogCommands.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Drawing units are 4 mm; the plan is in mm.
constexpr int MmPerUnit = 4;

std::int32_t ToMm(double units)
{
    // As a click lays a brick: truncated to the drawing unit.
    constexpr double limit = 2147483520.0 / MmPerUnit;
    return std::int32_t(std::trunc(std::clamp(units, -limit, limit))) * MmPerUnit;
}

} // namespace

PlanPoint AxisKept(PlanPoint from, PlanPoint to)
{
    const std::int64_t dx = std::llabs(std::int64_t(to.X) - from.X);
    const std::int64_t dy = std::llabs(std::int64_t(to.Y) - from.Y);
    return dx >= dy ? PlanPoint{to.X, from.Y} : PlanPoint{from.X, to.Y};
}

QString RunLengthText(std::int64_t mm) { return Thousands(mm) + QStringLiteral(" mm"); }

WallTool::WallTool(CPlintharView& view) : View(view)
{
    Finished = [&view](const WallLine& line) {
        // Not inside the mouse or key event that ended the line: the dialog
        // runs once the window is done with it, as a posted command does.
        QMetaObject::invokeMethod(
            &view,
            [&view, line] {
                // A window closed since the line ended is on its way out: a
                // dialog over it would go with it in the middle of its run.
                if (view.isVisible())
                    OpenLayPlanDialog(view, line);
            },
            Qt::QueuedConnection);
    };
}

PlanPoint WallTool::PlanPointUnder(const ToolEvent& event) const
{
    double x = event.PlanePoint.x();
    double y = event.PlanePoint.y();
    const SharedSettings& settings = View.Settings();
    const double step = SnapStep(settings.GridWidth());
    if (settings.SnapToGrid() && step > 0) {
        // The step's multiple, to a float, as the Place tool snaps a click.
        x = double(float(std::trunc(x / step) * step));
        y = double(float(std::trunc(y / step) * step));
    }
    return {ToMm(x), ToMm(y)};
}

QPointF WallTool::WindowPointOf(PlanPoint mm) const
{
    const SharedSettings& settings = View.Settings();
    const ScenePoint origin = LayerOrigin(View.State().Layers(), settings.DisplayOffsetX(),
                                          settings.DisplayOffsetY(), settings.ActiveLayer());
    // The inverse of the window's PlanePointOf.
    const double x = double(mm.X) / MmPerUnit;
    const double y = double(mm.Y) / MmPerUnit;
    const QPointF scene(double(origin.x) + (x - y) / std::sqrt(2.0), double(origin.y) + (x + y) / std::sqrt(2.0));
    return View.CurrentZoom().ToScreen(scene);
}

std::optional<PlanPoint> WallTool::NextCorner() const
{
    if (Corners.empty())
        return std::nullopt;
    return AxisKept(Corners.back(), Pointer);
}

QString WallTool::LengthText() const
{
    const std::optional<PlanPoint> next = NextCorner();
    if (!next)
        return {};
    const PlanPoint last = Corners.back();
    return RunLengthText(std::llabs(std::int64_t(next->X) - last.X) + std::llabs(std::int64_t(next->Y) - last.Y));
}

bool WallTool::OnFirstCorner(QPointF window) const
{
    const QPointF first = WindowPointOf(Corners.front());
    return std::abs(window.x() - first.x()) <= CloseSlack && std::abs(window.y() - first.y()) <= CloseSlack;
}

void WallTool::Press(const ToolEvent& event)
{
    if (event.Button != Qt::LeftButton || View.Settings().InputLock())
        return;
    Pointer = PlanPointUnder(event);
    PointerWindow = event.WindowPoint;
    if (Corners.empty()) {
        Corners.push_back(Pointer);
        // The band follows the pointer with no button down while an outline is under way.
        View.setMouseTracking(true);
    } else if (Pointer == Corners.front() || OnFirstCorner(event.Position)) {
        Close();
        return;
    } else if (const PlanPoint next = AxisKept(Corners.back(), Pointer); next != Corners.back()) {
        Corners.push_back(next);
    }
    View.UpdateOverlay();
}

void WallTool::Close()
{
    const PlanPoint first = Corners.front();
    // The corner that turns the last run towards the first corner, when the
    // last run does not already end in line with it.
    const PlanPoint turn = AxisKept(Corners.back(), first);
    if (turn != first && turn != Corners.back())
        Corners.push_back(turn);
    // Two corners make no outline: the click only points back along the run.
    if (Corners.size() < 3)
        return;
    End(true);
}

void WallTool::Move(const ToolEvent& event)
{
    if (Corners.empty())
        return;
    Pointer = PlanPointUnder(event);
    PointerWindow = event.WindowPoint;
    View.UpdateOverlay();
}

void WallTool::DoubleClick(const ToolEvent& event)
{
    // The first click of the pair laid the last corner (or closed the outline).
    if (event.Button == Qt::LeftButton && Corners.size() >= 2 && !View.Settings().InputLock())
        End(false);
}

bool WallTool::Key(const QKeyEvent& event)
{
    if (Corners.empty() || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Escape: Reset(); return true;
    case Qt::Key_Backspace:
        Corners.pop_back();
        if (Corners.empty())
            Reset();
        else
            View.UpdateOverlay();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Corners.size() >= 2)
            End(false);
        return true;
    default: return false;
    }
}

void WallTool::End(bool closed)
{
    const WallLine line{Corners, closed};
    Reset();
    if (Finished)
        Finished(line);
}

void WallTool::Reset()
{
    if (Corners.empty())
        return;
    Corners.clear();
    View.setMouseTracking(false);
    View.UpdateOverlay();
}

void WallTool::PaintOverlay(QPainter& painter, QImage&) const
{
    if (Corners.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPolygonF drawn;
    for (const PlanPoint& corner : Corners)
        drawn << WindowPointOf(corner);
    const QPointF next = WindowPointOf(*NextCorner());
    // Dark under light, so that the line shows on any brick and on the background.
    painter.setPen(QPen(QColor(0, 0, 0), 3));
    painter.drawPolyline(drawn);
    painter.drawLine(drawn.back(), next);
    painter.setPen(QPen(QColor(255, 224, 64), 1));
    painter.drawPolyline(drawn);
    QPen band(QColor(255, 255, 255), 1, Qt::CustomDashLine);
    band.setDashPattern({4, 2});
    painter.setPen(band);
    painter.drawLine(drawn.back(), next);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.setBrush(QColor(255, 224, 64));
    for (const QPointF& corner : drawn)
        painter.drawRect(QRectF(corner.x() - 3, corner.y() - 3, 6, 6));

    PaintPointerLabel(painter, LengthText(), PointerWindow);
    painter.restore();
}
