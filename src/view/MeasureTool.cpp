// The Measure tool's clicks, keys, overlay and status text.

#include "view/MeasureTool.h"

#include "edit/BondGeometry.h"
#include "model/SharedSettings.h"
#include "view/CPlintharView.h"
#include "view/PointerLabel.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>
#include <cstdlib>

// Measures between two points taken with the mouse, and words and paints the result. Follow turns
// an event into Hover, the point a click would take; Press stores Hover as First or Second, and
// Release stores it as Second after a drag. Until Second is taken, the texts and the overlay use
// Hover in its place, so the measurement runs along with the pointer. Points are kept in mm and
// placed in the window anew at each paint.
QString DistanceText(const MeasurePoint& from, double fromHeight, const MeasurePoint& to, double toHeight)
{
    const double dx = to.X - from.X;
    const double dy = to.Y - from.Y;
    const double up = toHeight - fromHeight;
    // The parts keep their signs, the distance does not: X 300, Y 400 and up -1200 make 1300 mm.
    const double distance = std::sqrt(dx * dx + dy * dy + up * up);
    return QStringLiteral("%1 mm  (X %2, Y %3, up %4)")
        .arg(WholeMm(distance), WholeMm(dx), WholeMm(dy), WholeMm(up));
}

QString PlaceText(QPointF mm)
{
    return QStringLiteral("X %1 mm, Y %2 mm").arg(WholeMm(mm.x()), WholeMm(mm.y()));
}

MeasureTool::MeasureTool(CPlintharView& view) : View(view) {}

MeasureScene MeasureTool::Scene() const
{
    // Built afresh for each use, since it holds the size and zoom of the moment beside references
    // into the view.
    return MeasureScene{View.State(), View.Settings(), View.size(), View.CurrentZoom(), &View.Repainter().Index()};
}

MeasurePoint MeasureTool::PointUnder(const ToolEvent& event) const
{
    // The active layer also serves when Shift is down but no brick is under the pointer.
    int slot = View.Settings().ActiveLayer();
    // With Shift the point goes onto the plane of the layer the pointer shows a brick of.
    if (event.Modifiers & Qt::ShiftModifier)
        if (const std::optional<BrickHit> hit = View.BrickUnderPointer(QPointF(event.WindowPoint)))
            slot = hit->Slot;
    return MeasurePointUnder(Scene(), slot, QPointF(event.WindowPoint));
}

void MeasureTool::Follow(const ToolEvent& event)
{
    // Drawing units to mm. This is the bare pointer, unsnapped, while Hover below may sit on a
    // corner or the grid.
    Pointer = event.PlanePoint * 4.0;
    PointerWindow = event.WindowPoint;
    Hover = PointUnder(event);
}

void MeasureTool::Press(const ToolEvent& event)
{
    if (event.Button != Qt::LeftButton || View.Settings().InputLock())
        return;
    // Comes before the points are set, so that the click takes the place it was made at, even if
    // no move came first.
    Follow(event);
    if (!First || Second) {
        // The first click, or the third, which starts anew.
        First = Hover;
        Second.reset();
        PressedAt = event.WindowPoint;
    } else {
        Second = Hover;
        // Only a press that took the first point can begin a drag; the release after a second
        // click must do nothing.
        PressedAt.reset();
    }
    Changed();
}

void MeasureTool::Move(const ToolEvent& event)
{
    // Asked before Follow changes Hover: when the pointer leaves a corner, one more update is
    // needed to wipe the ring.
    const bool showed = ShowsOverlay();
    Follow(event);
    if (showed || ShowsOverlay())
        View.UpdateOverlay();
    View.SayToolStatus();
}

void MeasureTool::Release(const ToolEvent& event)
{
    if (event.Button != Qt::LeftButton || !PressedAt)
        return;
    const QPoint moved = event.WindowPoint - *PressedAt;
    // Forgotten whether or not this was a drag. A release 3 pixels away counts as a click and
    // leaves First waiting for a second one; at 4 pixels either way it takes Second.
    PressedAt.reset();
    // A drag took both points: the second is where it let go.
    if (First && !Second && (std::abs(moved.x()) > DragSlack || std::abs(moved.y()) > DragSlack)) {
        Follow(event);
        Second = Hover;
        Changed();
    }
}

bool MeasureTool::Key(const QKeyEvent& event)
{
    // Only a bare Esc counts, the keypad flag aside. With no first point the key is reported as
    // unused.
    if (!First || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || event.key() != Qt::Key_Escape)
        return false;
    Clear();
    return true;
}

void MeasureTool::TakeUp()
{
    // The pointer's place shows while the tool is in use, buttons down or not.
    View.setMouseTracking(true);
}

void MeasureTool::PutDown()
{
    Clear();
    Pointer.reset();
    // Clear leaves Hover and Pointer alone, and returns early when no point was taken. A corner
    // left in Hover would keep ShowsOverlay true.
    Hover = {};
    View.setMouseTracking(false);
}

void MeasureTool::Clear()
{
    // Nothing to let go, so no update is asked for.
    if (!First && !PressedAt)
        return;
    First.reset();
    Second.reset();
    PressedAt.reset();
    Changed();
}

void MeasureTool::Changed()
{
    View.UpdateOverlay();
    View.SayToolStatus();
}

QString MeasureTool::MeasurementText() const
{
    if (!First)
        return {};
    const MeasurePoint& to = Second ? *Second : Hover;
    const DrawingState& drawing = View.State();
    // Each height includes the base of the point's own layer, so "up" is right between points on
    // different layers.
    return DistanceText(*First, HeightOf(drawing, *First), to, HeightOf(drawing, to));
}

QString MeasureTool::PointerText() const { return Pointer ? PlaceText(*Pointer) : QString(); }

QString MeasureTool::StatusText() const
{
    const QString place = PointerText();
    const QString measured = MeasurementText();
    if (measured.isEmpty())
        return place;
    return place.isEmpty() ? measured : place + QStringLiteral("    ") + measured;
}

void MeasureTool::PaintOverlay(QPainter& painter, QImage&) const
{
    const MeasureScene scene = Scene();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // No ring while a finished measurement shows, though the next click would start anew from
    // Hover.
    if (Hover.OnCorner && (!First || !Second)) {
        // The corner a click takes now.
        const QPointF at = WindowPointOf(scene, Hover);
        painter.setPen(QPen(QColor(0, 0, 0), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, 6, 6);
        painter.setPen(QPen(QColor(255, 224, 64), 1));
        painter.drawEllipse(at, 6, 6);
    }
    if (First) {
        const QPointF from = WindowPointOf(scene, *First);
        const QPointF to = WindowPointOf(scene, Second ? *Second : Hover);
        // Dark under light, so that the line shows on any brick and on the background.
        painter.setPen(QPen(QColor(0, 0, 0), 3));
        painter.drawLine(from, to);
        // Dashed while the far end still follows the pointer, solid once the second point is
        // taken.
        QPen line(QColor(255, 255, 255), 1, Second ? Qt::SolidLine : Qt::CustomDashLine);
        if (!Second)
            line.setDashPattern({4, 2});
        painter.setPen(line);
        painter.drawLine(from, to);
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        painter.setBrush(QColor(255, 224, 64));
        painter.drawRect(QRectF(from.x() - 3, from.y() - 3, 6, 6));
        if (Second)
            painter.drawRect(QRectF(to.x() - 3, to.y() - 3, 6, 6));

        PaintPointerLabel(painter, MeasurementText(), PointerWindow);
    }
    painter.restore();
}
