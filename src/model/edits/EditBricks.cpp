/*
 * Plays a list of brick steps forwards for redo and backwards for undo, then reports them in one
 * signal. Each step's Index refers to the list as the steps before it left it, so the order of the
 * steps is part of the edit.
 */
#include "model/edits/EditBricks.h"

#include <iterator>

EditBricks::EditBricks(CPlintharDoc& document, const QString& name, int slot, std::vector<BrickChange> changes)
    : DrawingEdit(document, name), LayerSlot(slot), Changes(std::move(changes))
{
}

void EditBricks::redo()
{
    DrawingLayer* layer = Table().Slot(LayerSlot);
    if (!layer)
        return;
    auto& bricks = layer->Bricks;
    for (const BrickChange& step : Changes) {
        // Worked out anew for each step, since an insert or erase can invalidate iterators. Index
        // must be below the list's size for Set and Erase, and may equal it for Insert, which
        // appends.
        const auto at = bricks.begin() + std::ptrdiff_t(step.Index);
        switch (step.What) {
        case BrickChange::Kind::Set: *at = step.After; break;
        case BrickChange::Kind::Insert: bricks.insert(at, step.After); break;
        case BrickChange::Kind::Erase: bricks.erase(at); break;
        }
    }
    Changed(DrawingChange{.What = DrawingChange::Scope::Bricks, .Slot = LayerSlot, .Changes = Changes});
}

void EditBricks::undo()
{
    DrawingLayer* layer = Table().Slot(LayerSlot);
    if (!layer)
        return;
    auto& bricks = layer->Bricks;
    // Erasing index 0 twice from A B C removes A, then B. Backwards, B returns at 0 and then A at
    // 0, which gives A B C again.
    for (auto step = Changes.rbegin(); step != Changes.rend(); ++step) {
        const auto at = bricks.begin() + std::ptrdiff_t(step->Index);
        switch (step->What) {
        case BrickChange::Kind::Set: *at = step->Before; break;
        case BrickChange::Kind::Insert: bricks.erase(at); break;
        case BrickChange::Kind::Erase: bricks.insert(at, step->Before); break;
        }
    }
    // Changes keep their redo order even here, so a receiver that follows them step by step must
    // read them from the back when Undone is set.
    Changed(DrawingChange{.What = DrawingChange::Scope::Bricks, .Slot = LayerSlot, .Changes = Changes,
                          .Undone = true});
}

// Builds the steps without touching the bricks. Set steps leave the list's length alone, so every
// index stays right whatever was cleared before it: flags 0, 1, 1 give steps for 1 and 2.
std::vector<BrickChange> ClearSelectionSteps(const std::vector<PlacedBrick>& bricks)
{
    std::vector<BrickChange> steps;
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        // Negative flags are cleared too, although SelectedBrick passes over them.
        if (bricks[i].Selected == 0)
            continue;
        PlacedBrick cleared = bricks[i];
        cleared.Selected = 0;
        steps.push_back({.What = BrickChange::Kind::Set, .Index = i, .Before = bricks[i], .After = cleared});
    }
    return steps;
}
