// The Select tool's gestures and keys.

#include "view/SelectTool.h"

#include "edit/Bonds.h"
#include "edit/GroupEdits.h"
#include "edit/MousePlacement.h"
#include "model/DrawingState.h"
#include "model/Orientation.h"
#include "model/SharedSettings.h"
#include "render/BoxSelection.h"
#include "view/CPlintharView.h"
#include "view/GroupOverlay.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace {

// A group member's brick, or null when the member names none.
const PlacedBrick* BrickOf(const DrawingState& state, GroupMember m)
{
    // Members are slot and index pairs, so both halves are checked here; callers must test the
    // result for null.
    const DrawingLayer* layer = state.Layers().Slot(m.Slot);
    return layer && m.Index < layer->Bricks.size() ? &layer->Bricks[m.Index] : nullptr;
}

// Shift+arrow: one brick step along the axis, the size of the group's first
// brick along it plus the mortar, in drawing units as the bonds lay them.
std::int64_t BrickStep(const CPlintharView& view, bool alongX)
{
    const DrawingState& state = view.State();
    // front() needs a group with members; Key asks for a step only after checking that there is
    // one.
    const PlacedBrick* brick = BrickOf(state, view.Group().All().front());
    if (!brick)
        return 1;
    const std::int32_t mm = alongX ? GetXDimension(state.TheBrickTypes, brick->StyleId, brick->Rotation)
                                   : GetYDimension(state.TheBrickTypes, brick->StyleId, brick->Rotation);
    // A 210 mm side with 10 mm of mortar makes 220 mm, or 55 units of 4 mm. The floor of 1 keeps
    // the key moving the group however small the size.
    return std::max<std::int64_t>(1, MmToUnits(double(mm) + view.Settings().MortarWidth()));
}

} // namespace

void DeleteChosenBricks(CPlintharView& view)
{
    if (view.Settings().InputLock() || view.Group().IsEmpty())
        return;
    // Emptied first, so that the group has nothing to follow through the erases.
    const BrickGroup group = view.Group();
    view.SetGroup({});
    // Works from the copy, since the view's own group is already empty.
    DeleteGroup(view.State(), group);
    view.RequestRedraw();
}

// Both the arrow keys and a finished drag end here. A locked input, an empty group or a zero move
// returns before any edit is made.
void MoveChosenBricks(CPlintharView& view, std::int64_t dx, std::int64_t dy)
{
    if (view.Settings().InputLock() || view.Group().IsEmpty() || (dx == 0 && dy == 0))
        return;
    view.SetGroup(MoveGroupBy(view.State(), view.Group(), dx, dy));
    view.RequestRedraw();
}

// Every left press starts as a box. It becomes a move only when neither Shift nor Ctrl is held and
// the brick under the pointer is already in the group.
void SelectTool::Press(const ToolEvent& event)
{
    if (event.Button != Qt::LeftButton || View.Settings().InputLock())
        return;
    PressAt = Pointer = event.WindowPoint;
    PressPlane = event.PlanePoint;
    // The modifiers are kept from the press, so letting go of Shift or Ctrl before the button does
    // not change what the release does.
    PressModifiers = event.Modifiers;
    DragX = DragY = 0;
    Doing = Gesture::Box;
    const bool plain = !(PressModifiers & (Qt::ShiftModifier | Qt::ControlModifier));
    if (plain && !View.Group().IsEmpty()) {
        if (const std::optional<BrickHit> hit = View.BrickUnderPointer(event.Position)) {
            const GroupMember member{hit->Slot, hit->Index};
            if (View.Group().Contains(member)) {
                Doing = Gesture::Move;
                Grabbed = member;
            }
        }
    }
    View.UpdateOverlay();
}

void SelectTool::Move(const ToolEvent& event)
{
    if (Doing == Gesture::None)
        return;
    Pointer = event.WindowPoint;
    if (Doing == Gesture::Move)
        std::tie(DragX, DragY) = DragOf(event);
    View.UpdateOverlay();
}

void SelectTool::Release(const ToolEvent& event)
{
    if (event.Button != Qt::LeftButton || Doing == Gesture::None)
        return;
    // EndGesture resets Doing, so the kind is saved first. The press point, plane point, modifiers
    // and grabbed member survive it and are still read below.
    const Gesture done = Doing;
    EndGesture();
    // Tested after the gesture has ended, so a lock that arrives in mid-drag drops the edit
    // without leaving the gesture open.
    if (View.Settings().InputLock())
        return;
    if (done == Gesture::Move) {
        // Worked out again from the release point, because EndGesture has just zeroed DragX and
        // DragY.
        const auto [dx, dy] = DragOf(event);
        MoveChosenBricks(View, dx, dy);
        return;
    }
    const QPoint drag = event.WindowPoint - PressAt;
    // Both axes must stay within the slack: 3 pixels across is still a click, 4 makes a box.
    if (std::abs(drag.x()) <= ClickSlack && std::abs(drag.y()) <= ClickSlack)
        ChooseAtPoint(event);
    else
        ChooseBox(event);
}

// Measures the drag in plane coordinates, not window pixels. Without snapping each axis is rounded
// to the nearest whole unit, so 2.6 becomes 3.
std::pair<std::int64_t, std::int64_t> SelectTool::DragOf(const ToolEvent& event) const
{
    const double dx = event.PlanePoint.x() - PressPlane.x();
    const double dy = event.PlanePoint.y() - PressPlane.y();
    const SharedSettings& settings = View.Settings();
    const double step = SnapStep(settings.GridWidth());
    // Looked up anew on each call; if the member no longer names a brick, the drag falls back to
    // the unsnapped move.
    const PlacedBrick* grabbed = BrickOf(View.State(), Grabbed);
    if (!settings.SnapToGrid() || step <= 0 || !grabbed)
        return {std::llround(dx), std::llround(dy)};
    // As a click with snapping lays a brick: the step's multiple, to a float, truncated.
    auto snapped = [step](double at) {
        const float on = float(std::trunc(at / step) * step);
        return std::int64_t(std::trunc(double(on)));
    };
    // The grabbed brick's target is snapped, not the distance. With step 10, a brick at 23 dragged
    // by 9 reaches 32, snaps to 30 and yields a move of 7, which the whole group then takes.
    return {snapped(grabbed->X + dx) - grabbed->X, snapped(grabbed->Y + dy) - grabbed->Y};
}

void SelectTool::ChooseAtPoint(const ToolEvent& event)
{
    BrickGroup group = View.Group();
    const std::optional<BrickHit> hit = View.BrickUnderPointer(event.Position);
    if (!hit) {
        // A plain click on empty ground clears; Shift and Ctrl add and take nothing.
        if (!(PressModifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
            group.Clear();
    } else {
        const std::vector<GroupMember> one{{hit->Slot, hit->Index}};
        // Ctrl is tested first, so with Shift held as well the brick is toggled.
        if (PressModifiers & Qt::ControlModifier)
            group.Toggle(one);
        else if (PressModifiers & Qt::ShiftModifier)
            group.Unite(one);
        else
            group = BrickGroup(one);
    }
    View.SetGroup(std::move(group));
}

void SelectTool::ChooseBox(const ToolEvent& event)
{
    // Normalized so that a drag up or to the left gives the same box as one down and to the right.
    const QRect box = QRect(PressAt, event.WindowPoint).normalized();
    const std::vector<BrickHit> hits = BricksMeetingBox(View.State(), View.Settings(), View.size(), box,
                                                        &View.Repainter().Index(), View.CurrentZoom());
    std::vector<GroupMember> members;
    members.reserve(hits.size());
    for (const BrickHit& hit : hits)
        members.push_back({hit.Slot, hit.Index});
    // Without modifiers the hits replace the group, so a box that meets nothing clears it.
    BrickGroup group = View.Group();
    if (PressModifiers & Qt::ControlModifier)
        group.Toggle(members);
    else if (PressModifiers & Qt::ShiftModifier)
        group.Unite(members);
    else
        group = BrickGroup(std::move(members));
    View.SetGroup(std::move(group));
}

// Does nothing when no gesture is running, so PutDown can call it at any time. Otherwise the
// overlay is refreshed to take the band or outline away.
void SelectTool::EndGesture()
{
    if (Doing == Gesture::None)
        return;
    Doing = Gesture::None;
    DragX = DragY = 0;
    View.UpdateOverlay();
}

void SelectTool::PutDown() { EndGesture(); }

// Returns true when the key is used up here and false when it is left to the window.
bool SelectTool::Key(const QKeyEvent& event)
{
    const int key = event.key();
    // The keypad flag is dropped so that arrows and Delete on the keypad count as unmodified.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool hasGroup = !View.Group().IsEmpty();
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        // Escape works in two stages: the first press abandons a running gesture and keeps the
        // group, the next clears the group.
        if (Doing != Gesture::None) {
            EndGesture();
            return true;
        }
        if (!hasGroup)
            return false;
        View.SetGroup({});
        return true;
    }
    // Without a group every key is the window's, as it always was.
    if (!hasGroup || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
        return false;
    const bool brickStep = modifiers == Qt::ShiftModifier;
    std::int64_t dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Left: dx = brickStep ? -BrickStep(View, true) : -1; break;
    case Qt::Key_Right: dx = brickStep ? BrickStep(View, true) : 1; break;
    case Qt::Key_Up: dy = brickStep ? -BrickStep(View, false) : -1; break;
    case Qt::Key_Down: dy = brickStep ? BrickStep(View, false) : 1; break;
    case Qt::Key_Delete:
        if (brickStep)
            return false;
        // Not in the middle of a drag: the group stays as the drag found it.
        if (Doing == Gesture::None)
            DeleteChosenBricks(View);
        // True even when a drag held the deletion back, so the key does not go on to the window.
        return true;
    default: return false;
    }
    // During a gesture the arrows are swallowed without effect, since a move now would shift the
    // bricks the drag is measured from.
    if (Doing == Gesture::None)
        MoveChosenBricks(View, dx, dy);
    return true;
}

void SelectTool::PaintOverlay(QPainter& painter, QImage& screen) const
{
    if (Doing == Gesture::Move) {
        // The outline is drawn straight onto the screen image at the offset last set by Move;
        // until that offset is non-zero there is nothing to show.
        if (DragX != 0 || DragY != 0)
            PaintGroupOutline(screen, View, View.Group(), DragX, DragY);
        return;
    }
    if (Doing != Gesture::Box || Pointer == PressAt)
        return;
    // The band's pen, brush and render hint are undone by the restore below, so the caller's
    // painter comes back as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(255, 255, 255), 0, Qt::CustomDashLine);
    pen.setDashPattern({4, 2});
    painter.setPen(pen);
    painter.setBrush(QColor(96, 160, 255, 48));
    const QRect band = QRect(PressAt, Pointer).normalized();
    // An outline one pixel wide reaches a pixel past the rectangle's width and height, so both are
    // cut by one to stay inside the band.
    painter.drawRect(band.adjusted(0, 0, -1, -1));
    painter.restore();
}
