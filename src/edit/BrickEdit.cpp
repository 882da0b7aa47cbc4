/*
 * Two routes to a layer's bricks: undoable steps wrapped in an EditBricks command and pushed on
 * the document, and selection flags written straight through SetSelected.
 */
#include "edit/BrickEdit.h"

#include "model/edits/EditBricks.h"

void PushBrickEdit(DrawingState& view, const QString& name, int slot, std::vector<BrickChange> steps)
{
    if (steps.empty())
        return;
    view.Document.Push(std::make_unique<EditBricks>(view.Document, name, slot, std::move(steps)));
}

void ApplySelection(DrawingState& view, int slot, const std::vector<PlacedBrick>& wanted)
{
    const DrawingLayer* layer = view.Layers().Slot(slot);
    if (!layer)
        return;
    const std::size_t count = std::min(wanted.size(), layer->Bricks.size());
    // Bricks are matched by position and only flags that differ are sent; entries beyond the
    // shorter list are ignored.
    for (std::size_t i = 0; i < count; ++i)
        if (layer->Bricks[i].Selected != wanted[i].Selected)
            view.Document.SetSelected(slot, i, wanted[i].Selected);
}

BrickChange SetStep(const std::vector<PlacedBrick>& bricks, std::size_t index, const PlacedBrick& after)
{
    return {.What = BrickChange::Kind::Set, .Index = index, .Before = bricks[index], .After = after};
}
