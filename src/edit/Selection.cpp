/*
 * Walks the selection flag along the active layer's list of bricks and turns nudges, deletions and
 * cuts into named edits. Each command looks the active layer up and does nothing without one. The
 * stepping commands change a copy of the list and hand it to ApplySelection, Home and End set the
 * flag in the document directly, and changes to the bricks themselves go through PushBrickEdit as
 * steps. List order is the order walked, and with nothing selected a step in either direction
 * lands on the last brick.
 */
#include "edit/Selection.h"

#include "edit/ActiveLayer.h"
#include "edit/BrickEdit.h"

namespace {

// Reads the brick back from the document, so callers apply the selection first. The layer is not
// tested here: it must exist and hold the index.
void LogBrick(DrawingState& view, const SharedSettings& settings, size_t index)
{
    const PlacedBrick& brick = view.Layers().Slot(settings.ActiveLayer())->Bricks[index];
    view.AppendToLog(QStringLiteral("Layer %1").arg(settings.ActiveLayer()));
    view.AppendToLog(QStringLiteral("Brick index %1").arg(index));
    view.AppendToLog(QStringLiteral("X %1").arg(brick.X));
    view.AppendToLog(QStringLiteral("Y %1").arg(brick.Y));
}

// The index of the first selected brick among all but the last, if any.
std::optional<size_t> SelectedBeforeLast(const std::vector<PlacedBrick>& bricks)
{
    // Writing i + 1 < size() keeps an empty list out of the loop, where size() - 1 would wrap
    // round. No result means that the last brick is selected or none is; callers treat both alike.
    for (size_t i = 0; i + 1 < bricks.size(); ++i)
        if (bricks[i].Selected > 0)
            return i;
    return std::nullopt;
}

// Clears every flag before setting one, so a list that came with several selected bricks leaves
// with one. The index must lie within the list.
void SelectOnly(std::vector<PlacedBrick>& bricks, size_t index)
{
    for (PlacedBrick& brick : bricks)
        brick.Selected = 0;
    bricks[index].Selected = 1;
}

// One step of Page Up: the brick before the selected one takes the flag.
void StepBack(std::vector<PlacedBrick>& bricks)
{
    // The list must not be empty, as front() needs a brick. A selected first brick stops the walk
    // there instead of wrapping to the end.
    if (bricks.front().Selected != 0 || bricks.size() == 1)
        return;
    for (size_t i = 0; i + 1 < bricks.size(); ++i) {
        if (bricks[i + 1].Selected > 0) {
            bricks[i + 1].Selected = 0;
            bricks[i].Selected = 1;
            return;
        }
    }
    // Reached only when no brick has the flag. Of 30 unselected bricks, ten steps then pick index
    // 29 and go nine further back, to 20.
    bricks.back().Selected = 1;
}

// One step of Page Down: the brick after the selected one takes the flag.
void StepOn(std::vector<PlacedBrick>& bricks)
{
    if (bricks.size() == 1)
        return;
    if (const auto k = SelectedBeforeLast(bricks)) {
        bricks[*k].Selected = 0;
        bricks[*k + 1].Selected = 1;
    } else {
        // Either the last brick already has the flag and keeps it, or nothing was selected. From
        // index 25 of 30, ten steps therefore stop at 29.
        bricks.back().Selected = 1;
    }
}

} // namespace

void SelectNextBrick(DrawingState& view, const SharedSettings& settings)
{
    const DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (settings.InputLock() || !layer || layer->Bricks.empty())
        return;
    std::vector<PlacedBrick> bricks = layer->Bricks;
    // A lone brick has no neighbour to pass the flag to, so it stays as it is; Home or End can
    // still select it.
    if (bricks.size() == 1)
        return;
    const int slot = settings.ActiveLayer();
    if (const auto k = SelectedBeforeLast(bricks)) {
        SelectOnly(bricks, *k + 1);
        ApplySelection(view, slot, bricks);
        LogBrick(view, settings, *k + 1);
    } else {
        // No earlier brick has the flag in this branch, so there is nothing to clear first.
        bricks.back().Selected = 1;
        ApplySelection(view, slot, bricks);
        LogBrick(view, settings, bricks.size() - 1);
    }
}

void SelectPreviousBrick(DrawingState& view, const SharedSettings& settings)
{
    const DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (settings.InputLock() || !layer || layer->Bricks.empty())
        return;
    std::vector<PlacedBrick> bricks = layer->Bricks;
    if (bricks.front().Selected != 0 || bricks.size() == 1)
        return;
    const int slot = settings.ActiveLayer();
    // The loop needs no bound of its own, since it leaves at the last brick at the latest. Looking
    // at i + 1 misses nothing because the first brick was ruled out above. With index 2 of 4
    // selected, i = 1 finds it and takes the flag.
    for (size_t i = 0;; ++i) {
        if (i + 1 == bricks.size()) {
            bricks.back().Selected = 1;
            ApplySelection(view, slot, bricks);
            break;
        }
        if (bricks[i + 1].Selected > 0) {
            SelectOnly(bricks, i);
            ApplySelection(view, slot, bricks);
            LogBrick(view, settings, i);
            break;
        }
    }
}

namespace {

// Home and End: select the first or the last brick and say which.
void SelectEnd(DrawingState& view, const SharedSettings& settings, bool last)
{
    if (settings.InputLock())
        return;
    const DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (!layer)
        return;
    const int slot = settings.ActiveLayer();
    // Comes before the test for an empty layer, and before the new flag is set, so that no earlier
    // selection remains beside it.
    view.Document.ClearSelection(slot);
    if (layer->Bricks.empty()) {
        view.AppendToLog(QStringLiteral("No bricks on layer %1").arg(settings.ActiveLayer()));
        return;
    }
    const std::size_t index = last ? layer->Bricks.size() - 1 : 0;
    view.Document.SetSelected(slot, index, 1);
    const PlacedBrick& brick = layer->Bricks[index];
    view.AppendToLog(last ? QStringLiteral("Select last brick") : QStringLiteral("Select the first brick"));
    view.AppendToLog(QStringLiteral("Brick index %1").arg(last ? layer->Bricks.size() - 1 : 0));
    view.AppendToLog(QStringLiteral("Layer %1").arg(settings.ActiveLayer()));
    view.AppendToLog(QStringLiteral("X %1").arg(brick.X));
    view.AppendToLog(QStringLiteral("Y %1").arg(brick.Y));
}

} // namespace

void SelectFirstBrick(DrawingState& view, const SharedSettings& settings)
{
    return SelectEnd(view, settings, false);
}

void SelectLastBrick(DrawingState& view, const SharedSettings& settings)
{
    return SelectEnd(view, settings, true);
}

void SelectTenBack(DrawingState& view, const SharedSettings& settings)
{
    const DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (!layer || layer->Bricks.empty())
        return;
    std::vector<PlacedBrick> bricks = layer->Bricks;
    // All ten steps run on the copy, so the document receives only the final selection and none of
    // the bricks passed on the way.
    for (int step = 0; step < 10; ++step)
        StepBack(bricks);
    ApplySelection(view, settings.ActiveLayer(), bricks);
}

void SelectTenOn(DrawingState& view, const SharedSettings& settings)
{
    const DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (!layer || layer->Bricks.empty())
        return;
    std::vector<PlacedBrick> bricks = layer->Bricks;
    for (int step = 0; step < 10; ++step)
        StepOn(bricks);
    ApplySelection(view, settings.ActiveLayer(), bricks);
}

void MoveSelectedBrick(DrawingState& view, const SharedSettings& settings, Nudge nudge)
{
    const DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (settings.InputLock() || !layer || layer->Bricks.empty())
        return;
    const PlacedBrick* selected = layer->SelectedBrick();
    if (!selected) {
        // Without a selection the last brick is moved, but only if there are at least two; a lone
        // unselected brick stays put.
        if (layer->Bricks.size() < 2)
            return;
        selected = &layer->Bricks.back();
    }
    // The subtraction gives an index only while both pointers point into this layer's own list, so
    // it must come before any copy is used.
    const std::size_t index = std::size_t(selected - layer->Bricks.data());
    PlacedBrick moved = *selected;
    PlacedBrick* brick = &moved;
    // Saturating, so that a brick at the edge of the number range stays put.
    auto step = [](std::int32_t& value, int by) {
        // Testing for the limit itself is enough only because steps are one unit; a step of 2 from
        // INT32_MAX - 1 would overflow.
        if ((by > 0 && value < INT32_MAX) || (by < 0 && value > INT32_MIN))
            value += by;
    };
    switch (nudge) {
    case Nudge::Left: step(brick->X, -1); break;
    case Nudge::Right: step(brick->X, +1); break;
    case Nudge::Up: step(brick->Y, -1); break;
    case Nudge::Down: step(brick->Y, +1); break;
    }
    // A brick at the edge of the number range stays put, and nothing is done to undo.
    if (moved != *selected)
        PushBrickEdit(view, QStringLiteral("Move Brick"), settings.ActiveLayer(),
                      {SetStep(layer->Bricks, index, moved)});
    if (nudge == Nudge::Left || nudge == Nudge::Right)
        view.AppendToLog(QStringLiteral("X %1").arg(brick->X));
    else
        view.AppendToLog(QStringLiteral("Y %1").arg(brick->Y));
}

void DeleteSelectedBrick(DrawingState& view, const SharedSettings& settings)
{
    const DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (!layer || layer->Bricks.empty())
        return;
    const auto& bricks = layer->Bricks;
    const QString name = QStringLiteral("Delete Brick");
    const int slot = settings.ActiveLayer();
    // A lone brick has no heir for the selection, so it is erased by a single step, and only if it
    // is selected.
    if (bricks.size() == 1) {
        if (bricks.front().Selected > 0)
            PushBrickEdit(view, name, slot, {{.What = BrickChange::Kind::Erase, .Index = 0, .Before = bricks.front()}});
        return;
    }
    for (size_t i = 0; i < bricks.size(); ++i) {
        if (bricks[i].Selected <= 0)
            continue;
        // The brick that follows takes the selection; the last one hands it back.
        const std::size_t heir = i + 1 < bricks.size() ? i + 1 : i - 1;
        PlacedBrick selected = bricks[heir];
        selected.Selected = 1;
        // Both indices count in the list as it stands before the erase, so the heir's flag is set
        // first. Deleting index 1 of 5 flags index 2, which the erase then moves down to 1.
        std::vector<BrickChange> steps{SetStep(bricks, heir, selected),
                                       {.What = BrickChange::Kind::Erase, .Index = i, .Before = bricks[i]}};
        PushBrickEdit(view, name, slot, std::move(steps));
        break;
    }
}

void RemoveLastBrick(DrawingState& view, const SharedSettings& settings)
{
    const DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (settings.InputLock() || !layer || layer->Bricks.empty())
        return;
    // The empty layer has already returned, so the subtraction cannot wrap.
    const std::size_t last = layer->Bricks.size() - 1;
    PushBrickEdit(view, QStringLiteral("Cut Brick"), settings.ActiveLayer(),
                  {{.What = BrickChange::Kind::Erase, .Index = last, .Before = layer->Bricks[last]}});
}
