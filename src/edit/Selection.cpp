#include "edit/Selection.h"

#include "edit/ActiveLayer.h"

namespace {

void LogBrick(DrawingState& view, const SharedSettings& settings, size_t index)
{
    const PlacedBrick& brick = view.Layers.Slot(settings.ActiveLayer)->Bricks[index];
    view.AppendToLog(QStringLiteral("Layer %1").arg(settings.ActiveLayer));
    view.AppendToLog(QStringLiteral("Brick index %1").arg(index));
    view.AppendToLog(QStringLiteral("X %1").arg(brick.X));
    view.AppendToLog(QStringLiteral("Y %1").arg(brick.Y));
}

// The index of the first selected brick among all but the last, if any.
std::optional<size_t> SelectedBeforeLast(const std::vector<PlacedBrick>& bricks)
{
    for (size_t i = 0; i + 1 < bricks.size(); ++i)
        if (bricks[i].Selected > 0)
            return i;
    return std::nullopt;
}

void SelectOnly(std::vector<PlacedBrick>& bricks, size_t index)
{
    for (PlacedBrick& brick : bricks)
        brick.Selected = 0;
    bricks[index].Selected = 1;
}

// One step of Page Up: the brick before the selected one takes the flag.
void StepBack(std::vector<PlacedBrick>& bricks)
{
    if (bricks.front().Selected != 0 || bricks.size() == 1)
        return;
    for (size_t i = 0; i + 1 < bricks.size(); ++i) {
        if (bricks[i + 1].Selected > 0) {
            bricks[i + 1].Selected = 0;
            bricks[i].Selected = 1;
            return;
        }
    }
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
        bricks.back().Selected = 1;
    }
}

} // namespace

Refresh SelectNextBrick(DrawingState& view, const SharedSettings& settings)
{
    DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (settings.InputLock || !layer || layer->Bricks.empty())
        return Refresh::None;
    auto& bricks = layer->Bricks;
    if (bricks.size() == 1)
        return Refresh::RequestRedraw;
    if (const auto k = SelectedBeforeLast(bricks)) {
        SelectOnly(bricks, *k + 1);
        LogBrick(view, settings, *k + 1);
    } else {
        bricks.back().Selected = 1;
        LogBrick(view, settings, bricks.size() - 1);
    }
    return Refresh::RequestRedraw;
}

Refresh SelectPreviousBrick(DrawingState& view, const SharedSettings& settings)
{
    DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (settings.InputLock || !layer || layer->Bricks.empty())
        return Refresh::None;
    auto& bricks = layer->Bricks;
    if (bricks.front().Selected != 0 || bricks.size() == 1)
        return Refresh::RequestRedraw;
    for (size_t i = 0;; ++i) {
        if (i + 1 == bricks.size()) {
            bricks.back().Selected = 1;
            break;
        }
        if (bricks[i + 1].Selected > 0) {
            SelectOnly(bricks, i);
            LogBrick(view, settings, i);
            break;
        }
    }
    return Refresh::RequestRedraw;
}

namespace {

// Home and End: select the first or the last brick and say which.
Refresh SelectEnd(DrawingState& view, const SharedSettings& settings, bool last)
{
    if (settings.InputLock)
        return Refresh::None;
    DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (!layer)
        return Refresh::None;
    layer->ClearSelection();
    if (layer->Bricks.empty()) {
        view.AppendToLog(QStringLiteral("No bricks on layer %1").arg(settings.ActiveLayer));
        return Refresh::None;
    }
    PlacedBrick& brick = last ? layer->Bricks.back() : layer->Bricks.front();
    brick.Selected = 1;
    view.AppendToLog(last ? QStringLiteral("Select last brick") : QStringLiteral("Select the first brick"));
    view.AppendToLog(QStringLiteral("Brick index %1").arg(last ? layer->Bricks.size() - 1 : 0));
    view.AppendToLog(QStringLiteral("Layer %1").arg(settings.ActiveLayer));
    view.AppendToLog(QStringLiteral("X %1").arg(brick.X));
    view.AppendToLog(QStringLiteral("Y %1").arg(brick.Y));
    return Refresh::RequestRedraw;
}

} // namespace

Refresh SelectFirstBrick(DrawingState& view, const SharedSettings& settings)
{
    return SelectEnd(view, settings, false);
}

Refresh SelectLastBrick(DrawingState& view, const SharedSettings& settings)
{
    return SelectEnd(view, settings, true);
}

Refresh SelectTenBack(DrawingState& view, const SharedSettings& settings)
{
    DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (!layer || layer->Bricks.empty())
        return Refresh::None;
    for (int step = 0; step < 10; ++step)
        StepBack(layer->Bricks);
    return Refresh::RequestRedraw;
}

Refresh SelectTenOn(DrawingState& view, const SharedSettings& settings)
{
    DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (!layer || layer->Bricks.empty())
        return Refresh::None;
    for (int step = 0; step < 10; ++step)
        StepOn(layer->Bricks);
    return Refresh::RequestRedraw;
}

Refresh MoveSelectedBrick(DrawingState& view, const SharedSettings& settings, Nudge nudge)
{
    DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (settings.InputLock || !layer || layer->Bricks.empty())
        return Refresh::None;
    PlacedBrick* brick = layer->SelectedBrick();
    if (!brick) {
        if (layer->Bricks.size() < 2)
            return Refresh::None;
        brick = &layer->Bricks.back();
    }
    // Saturating, so that a brick at the edge of the number range stays put.
    auto step = [](std::int32_t& value, int by) {
        if ((by > 0 && value < INT32_MAX) || (by < 0 && value > INT32_MIN))
            value += by;
    };
    switch (nudge) {
    case Nudge::Left: step(brick->X, -1); break;
    case Nudge::Right: step(brick->X, +1); break;
    case Nudge::Up: step(brick->Y, -1); break;
    case Nudge::Down: step(brick->Y, +1); break;
    }
    if (nudge == Nudge::Left || nudge == Nudge::Right)
        view.AppendToLog(QStringLiteral("X %1").arg(brick->X));
    else
        view.AppendToLog(QStringLiteral("Y %1").arg(brick->Y));
    return Refresh::RequestRedraw;
}

Refresh DeleteSelectedBrick(DrawingState& view, const SharedSettings& settings)
{
    DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (!layer || layer->Bricks.empty())
        return Refresh::None;
    auto& bricks = layer->Bricks;
    if (bricks.size() == 1) {
        if (bricks.front().Selected > 0)
            bricks.clear();
        return Refresh::RequestRedraw;
    }
    for (size_t i = 0; i < bricks.size(); ++i) {
        if (bricks[i].Selected <= 0)
            continue;
        // The brick that follows takes the selection; the last one hands it back.
        bricks.erase(bricks.begin() + std::ptrdiff_t(i));
        bricks[i < bricks.size() ? i : bricks.size() - 1].Selected = 1;
        break;
    }
    return Refresh::RequestRedraw;
}

Refresh RemoveLastBrick(DrawingState& view, const SharedSettings& settings)
{
    DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (settings.InputLock || !layer || layer->Bricks.empty())
        return Refresh::None;
    layer->Bricks.pop_back();
    return Refresh::RequestRedraw;
}
